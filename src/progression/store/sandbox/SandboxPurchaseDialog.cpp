/*
 * Shows one purchase question at a time and hands its answer to the waiting callback, which is
 * called at most once.
 */
#include "progression/store/sandbox/SandboxPurchaseDialog.h"

#include "core/localization/Localization.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void SandboxPurchaseDialog::Ask(std::string_view titleKey, std::string_view price, std::function<void(bool)> onAnswer) {
    Close(false);
    _onAnswer = std::move(onAnswer);
    _product->SetText(Localization::GetText(titleKey));
    _price->SetText(price);
    ShowPopup();
}

void SandboxPurchaseDialog::Close(bool accepted) {
    HidePopup();
    // Emptying the member before the call lets the callback ask a new question without losing the
    // new callback.
    if (const auto onAnswer = std::exchange(_onAnswer, nullptr)) {
        onAnswer(accepted);
    }
}

} // namespace Quorvex
