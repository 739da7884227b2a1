/*
 * Shows the notice with the given texts, and hides it before telling the caller.
 */
#include "core/startup/MajorUpdatePanel.h"

#include "engine/ui/Text.h"

namespace Quorvex {

void MajorUpdatePanel::Open(const std::string& title, const std::string& text, std::function<void()> onClose) {
    Title->SetText(title);
    Text->SetText(text);
    _onClose = std::move(onClose);
    GetObject().SetActive(true);
}

void MajorUpdatePanel::Button_Close() {
    GetObject().SetActive(false);
    // The copy stays valid if the callback calls Open and so replaces `_onClose`.
    if (const auto onClose = _onClose) {
        onClose();
    }
}

} // namespace Quorvex
