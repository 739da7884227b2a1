/*
 * Offers a video for crystals in the shop and counts down to the next one. A click claims the
 * backend's overlay and hands the static Reward to AdManager; once the video is watched, Reward
 * has the backend mark the offer as used, and its callback adds the rewards and releases the
 * overlay under the same id.
 */
#include "progression/store/adverts/RewardedVideoButton.h"

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "core/GameLinks.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/RewardsPresentation.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/adverts/AdManager.h"

namespace Quorvex {
namespace {

constexpr const char* OverlayID = "RewardedVideoButton";
constexpr const char* AdvertName = "HourlyRewardedVideo";

} // namespace

void RewardedVideoButton::OnStart() {
    ShowOffer();
    Localization::OnLanguageChanged().Add(this, &RewardedVideoButton::ShowOffer);
    PersistentData::Instance->OnRewardedVideoSecondElapsed.Add(this, &RewardedVideoButton::UpdateTimer);
    GameLinks::Get().EnableRewardedVideoButtons.Add(this, &RewardedVideoButton::SetAvailable);
    // The event above tells only of later changes, so the present state is set by hand.
    SetAvailable(Customer::Player().RewardedVideoAvailable);
    UpdateTimer();
}

void RewardedVideoButton::ShowOffer() {
    const auto* crystals =
        FindBy(Customer::Tables().RewardedVideoRewardData, &Quorvex::Reward::Type, RewardType::Crystal);
    if (crystals != nullptr) {
        // The list holds pointers to rewards and FindBy returns a pointer into it, hence the two
        // stars. The cast relies on crystal rewards being ValueReward objects.
        const int value = static_cast<const ValueReward&>(**crystals).Value;
        _InfoText->SetText(Localization::GetText("Watch Video") + "\n" +
                           Base::Text::ToUpper(Localization::Format("Get {0} Crystals", value)));
    }
}

void RewardedVideoButton::UpdateTimer() {
    // With a wait of 3600 seconds and 600 elapsed, 3000 are left, which is 50 minutes.
    const int left = Customer::Tables().RewardedVideoTime - PersistentData::Instance->CurrentRewardedVideoElapsedTime;
    _TimerText->SetText(Base::FormatHoursMinutesSeconds(left));
}

void RewardedVideoButton::OnPointerClick() {
    if (!Customer::Player().RewardedVideoAvailable) {
        return;
    }
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(OverlayID);
    FirebaseManager::Instance->LogWatchAd(AdvertName);
    AdManager::Instance->WatchRewardedVideo(Reward);
}

void RewardedVideoButton::Reward() {
    FirebaseManager::Instance->LogWatchAdFinished(AdvertName);
    // The rewards are given in the callback, after the offer has been marked as used. If the shop
    // scene has no presentation any more, they are added without being shown.
    PlayfabManager::Instance->SetRewardedVideoAvailability(false, [] {
        const RewardList& rewards = Customer::Tables().RewardedVideoRewardData;
        if (RewardsPresentation::Instance) {
            RewardsPresentation::Instance->Open(rewards);
        }
        ReceiveRewards(rewards);
        PlayfabManager::Instance->DeactivateServerLoadingFullScreen(OverlayID);
    });
}

Engine::Task<> RewardedVideoButton::ReceiveRewards(RewardList rewards) {
    return PlayfabManager::Instance->AddRewards(BundleRewards(rewards), false);
}

} // namespace Quorvex
