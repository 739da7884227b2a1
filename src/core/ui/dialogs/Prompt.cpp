/*
 * Keeps the two possible answers to a question and runs the one that is picked; an empty action
 * just closes the prompt.
 */
#include "core/ui/dialogs/Prompt.h"

#include "engine/ui/Text.h"

namespace Quorvex {

void Prompt::Show(std::string_view title, std::string_view msg, Action okAction, Action cancelAction) {
    _TitleText->SetText(title);
    infoText->SetText(msg);
    _okAction = std::move(okAction);
    _cancelAction = std::move(cancelAction);
    ShowPopup();
}

void Prompt::Answer(Action action) {
    if (action) {
        action();
    }
    HidePopup();
}

} // namespace Quorvex
