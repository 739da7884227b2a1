#include "core/ui/dialogs/InfoBox.h"

#include "engine/ui/Text.h"

namespace Quorvex {

void InfoBox::Show(std::string_view title, std::string_view msg, std::function<void()> onClose) {
    _TitleText->SetText(title);
    infoText->SetText(msg);
    _onInfoBoxClose = std::move(onClose);
    ShowPopup();
}

void InfoBox::HidePopup() {
    // A copy, since the action may show another message.
    if (const auto action = _onInfoBoxClose) {
        action();
    }
    Popup::HidePopup();
}

} // namespace Quorvex
