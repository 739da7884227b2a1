/*
 * Steps through the lines in order: Begin takes over the shared box, ShowLine fills it, and Next
 * or Close runs the line's finish action before moving on or hiding the box.
 */
#include "battle/tutorial/DialogSystem.h"

#include "battle/tutorial/DialogBox.h"
#include "core/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvex {
namespace {

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

} // namespace

void DialogSystem::Begin() {
    _DialogBox->SetData(*this);
    _DialogBox->GetObject().SetActive(true);
    _index = 0;
    ShowLine();
}

void DialogSystem::Next() {
    if (!IsOnLastLine()) {
        Run(_Lines[_index].OnFinishAction);
        ++_index;
        ShowLine();
    }
}

void DialogSystem::Close() {
    Run(_Lines[_index].OnFinishAction);
    _DialogBox->GetObject().SetActive(false);
}

void DialogSystem::ShowLine() {
    // Throws for a dialog without lines.
    const DialogLine& line = _Lines.at(_index);
    DialogBox& box = *_DialogBox;
    box.NextButton->SetActive(!IsOnLastLine());
    box.CloseButton->SetActive(IsOnLastLine());
    box.CharacterIcon->SetSprite(line.Icon);
    box.NameText->SetText(line.Name);
    Localization::DynamicKey(*box.LineText, line.Line);
    // Runs last, when the box already holds the new line.
    Run(line.OnAppearAction);
}

} // namespace Quorvex
