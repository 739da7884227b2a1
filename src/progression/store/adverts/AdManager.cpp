/*
 * Decides when an advert may be loaded or shown, and leaves the work itself to the virtual
 * Implementation_ methods of a derived class. Banners and interstitials are loaded only while the
 * service is initialized and adverts have not been removed, whereas a rewarded video needs just
 * the first. The outcome of a rewarded video comes back by two paths, the stored close handler and
 * a flag that OnFrame picks up, and WatchRewardedVideo joins them in whichever order they arrive.
 */
#include "progression/store/adverts/AdManager.h"

#include "base/Log.h"
#include "data/PrefsManager.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/adverts/SkipAdsPrompt.h"

namespace Quorvex {
namespace {

constexpr float BannerSeconds = 7.0f;

} // namespace

AdManager::AdManager(AdSettings settings)
    : TestMode(settings.TestMode), TestModeOverrideRemovedAds(settings.TestModeOverrideRemovedAds),
      _AdProviderUnits(std::move(settings.AdProviderUnits)),
      _interstitialShowCounterInitialCount(settings.InterstitialShowCounterInitialCount) {}

void AdManager::OnCreate() {
    if (PrefsManager::GetAdsRemoved()) {
        RemoveAds();
    }
}

void AdManager::OnFrame() {
    // exchange reads and clears the flag in one step, so a request set meanwhile by another thread
    // is kept for the next frame. Two requests before the same frame give one run.
    if (_executeReward.exchange(false)) {
        Run(OnRewardedVideoReward);
    }
}

void AdManager::Run(Action handler) {
    if (handler) {
        handler();
    }
}

// onWatched is called without Run, so it must not be empty, while onEarned may be. If the reward
// comes first, onClosed finds RewardedAdGranted set and calls onWatched; if the close comes first,
// onReward finds RewardedAdClosed set and calls it.
void AdManager::WatchRewardedVideo(Action onWatched, Action onEarned) {
    const auto onClosed = [this, onWatched] {
        if (RewardedAdGranted) {
            onWatched();
        }
        RewardedAdClosed = true;
    };
    const auto onReward = [this, onWatched, onEarned] {
        if (RewardedAdClosed) {
            onWatched();
        }
        Run(onEarned);
        RewardedAdGranted = true;
    };
    SetRewardedEvents({}, {}, {}, onClosed);
    ShowRewardedVideoAd(onReward, false);
}

void AdManager::ShowRewardedVideoAd(Action onRewardReceived, bool noSkip) {
    // Flags left over from the previous video would make the first event of this one pass for the
    // second.
    RewardedAdClosed = false;
    RewardedAdGranted = false;
    if (!noSkip && Customer::Player().SkipAds > 0) {
        const auto watch = [this, onRewardReceived] { ShowRewardedVideoAd(onRewardReceived, true); };
        const auto skip = [this, onRewardReceived] {
            // A skipped video has no close event, so it counts as closed here; otherwise the
            // handler from WatchRewardedVideo would not call onWatched.
            RewardedAdClosed = true;
            Run(onRewardReceived);
        };
        SkipAdsPrompt::Instance->Show(watch, skip, {});
    } else if (Initialized) {
        OnRewardedVideoReward = std::move(onRewardReceived);
        Implementation_ShowRewadedVideoAd();
    } else {
        Customer::Tell("Error", "Problem with ad provider.");
    }
}

void AdManager::SetRewardedEvents(Action onAdLoaded, Action onAdFailedToLoad, Action onAdShow, Action onAdClosed) {
    OnRewardedAdLoaded = std::move(onAdLoaded);
    OnRewardedAdFailedToLoad = std::move(onAdFailedToLoad);
    OnRewardedAdShow = std::move(onAdShow);
    OnRewardedAdClose = std::move(onAdClosed);
}

void AdManager::LoadRewardedVideoAd() {
    if (!Initialized) {
        Base::Log::Error("Loading ad when not initialized");
        return;
    }
    Implementation_LoadRewardedVideoAd();
}

void AdManager::SetInterstitialEvents(Action onAdLoaded, Action onAdFailedToLoad, Action onAdShow, Action onAdClosed) {
    OnInterstitialAdLoaded = std::move(onAdLoaded);
    OnInterstitialAdFailedToLoad = std::move(onAdFailedToLoad);
    // The wrapper is stored even when onAdShow is empty, so clearing the handlers does not lose
    // the counter's reset.
    OnInterstitialAdShow = [this, onAdShow = std::move(onAdShow)] {
        Run(onAdShow);
        _interstitialShowCounter = _interstitialShowCounterInitialCount;
    };
    OnIntersititalAdClose = std::move(onAdClosed);
}

void AdManager::LoadInterstitialAd() {
    if (MayInterrupt()) {
        Implementation_LoadInterstitialAd();
    }
}

void AdManager::ShowInterstitialAd() {
    if (!MayInterrupt()) {
        return;
    }
    // With an initial count of 2, a shown interstitial sets the counter to 2, the next two
    // requests lower it to 1 and 0, and the third gets here. The reset comes from the show event,
    // so a request that finds nothing loaded starts no new pause.
    if (_interstitialShowCounter <= 0) {
        Implementation_ShowInterstitialAd();
        return;
    }
    if (!IsInterstitialLoaded()) {
        LoadInterstitialAd();
    }
    --_interstitialShowCounter;
}

void AdManager::LoadBannerAd(BannerPosition adPosition) {
    if (MayInterrupt()) {
        Implementation_LoadBannerAd(adPosition);
    }
}

Engine::Routine AdManager::Coroutine_BannerRefresh(BannerPosition bannerPosition) {
    while (!_adsRemoved) {
        LoadBannerAd(bannerPosition);
        co_await Engine::Seconds(BannerSeconds);
    }
}

void AdManager::RemoveAds() {
    // While testing this stays false, and neither the banner nor the stored preference is touched.
    _adsRemoved = !IsTesting();
    if (_adsRemoved) {
        Implementation_DestroyAds();
        SetRemoveAdsPref(true);
    }
}

bool AdManager::GetRemoveAdsPref() const {
    return !IsTesting() && PrefsManager::GetAdsRemoved();
}

void AdManager::SetRemoveAdsPref(bool isRemoved) {
    PrefsManager::SetAdsRemoved(isRemoved);
}

std::optional<std::string> AdManager::GetUnitID(AdProvider adProvider, AdUnitType adUnitType) const {
    const AdProviderData* provider = FindBy(_AdProviderUnits, &AdProviderData::AdProvider, adProvider);
    const AdUnitData* unit = provider ? FindBy(provider->AdUnits, &AdUnitData::AdUnitType, adUnitType) : nullptr;
    if (unit == nullptr) {
        return std::nullopt;
    }
    // The test id is the same on every platform. TestModeOverrideRemovedAds alone does not lead
    // here and still gets the platform's own id.
    if (TestMode) {
        return unit->TestingUnitID;
    }
    const UnitID* id = FindBy(unit->UnitIDs, &UnitID::Platform, Engine::Service<Platform::Adverts>().RunningPlatform());
    return id != nullptr ? std::optional(id->ID) : std::nullopt;
}

} // namespace Quorvex
