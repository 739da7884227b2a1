/*
 * Asks the player to watch or to skip, and runs the handler given to Show for that choice.
 * Skipping goes through the backend first, so its handler runs later than the click, when the
 * popup is already hidden.
 */
#include "progression/store/adverts/SkipAdsPrompt.h"

#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "progression/store/StoreSupport.h"
#include "protocol/Names.h"

namespace Quorvex {

void SkipAdsPrompt::Show(Action watchAd, Action skipAd, Action onClose) {
    _watchAdAction = std::move(watchAd);
    _skipAdAction = std::move(skipAd);
    _onCloseAction = std::move(onClose);
    _SkipAdsCount->SetText(std::to_string(Customer::Player().SkipAds));
    ShowPopup();
}

void SkipAdsPrompt::Button_WatchAd() {
    _watchAdAction();
    HidePopup();
}

void SkipAdsPrompt::Button_SkipAd() {
    // The handler is copied because the answer comes after this method has returned, when another
    // Show may have replaced the field.
    const auto onSpent = [skipAd = _skipAdAction] {
        // Or else the next full save would give the point back.
        int& points = Customer::Player().SkipAds;
        points = std::max(points - 1, 0);
        skipAd();
    };
    PlayfabManager::Instance->SkipAdsUse(
        onSpent, Engine::Guarded(this, [this](const std::string& error) { OnSkipRefused(error); }));
    HidePopup();
}

void SkipAdsPrompt::OnSkipRefused(const std::string& error) {
    if (error == Protocol::NotEnoughSkipAds) {
        HidePopup();
        Customer::Tell("Not enough currency!", "You don't have enough currency!");
    }
}

void SkipAdsPrompt::Button_Close() {
    // The close handler may be empty, as it is when AdManager asks; the other two are called
    // unchecked.
    if (_onCloseAction) {
        _onCloseAction();
    }
    HidePopup();
}

} // namespace Quorvex
