/*
 * Keeps the language list to one marked entry: the static `_current` remembers it, and a click
 * unmarks it before selecting the new one.
 */
#include "core/localization/LanguagePickButton.h"

#include "core/audio/AudioContoller.h"
#include "core/localization/Localization.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void LanguagePickButton::OnStart() {
    if (ActiveOnStart) {
        Select();
    } else {
        Unselect();
    }
}

void LanguagePickButton::OnClick() {
    // Unselecting comes first, so that a click on the entry that is already current still ends
    // with it marked.
    if (_current) {
        _current->Unselect();
    }
    AudioContoller::Instance->PlayClickSfx();
    Select();
}

void LanguagePickButton::Select() {
    _current = this;
    Show(true);
    Localization::SetLanguage(CountryCode);
}

void LanguagePickButton::Show(bool selected) {
    _Highlight->SetActive(selected);
    _CheckMark->SetActive(selected);
    _TextMesh->Color = selected ? _ActivatedColor : _DeactivatedColor;
    _Outline->Color = _TextMesh->Color;
    _TextMesh->SetFont(selected ? _ActivatedMat : _DeactivatedMat);
}

} // namespace Quorvex
