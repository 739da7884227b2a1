/*
 * Carries out the decisions of AdManager by creating adverts on the platform service and passing
 * their events back to the stored handlers. An advert is loaded ahead of its use, so its events
 * look up the handlers when they fire and not when it is created. Showing an interstitial or a
 * rewarded video is followed at once by a request for the next.
 */
#include "progression/store/adverts/GoogleAdManager.h"

#include "progression/store/StoreSupport.h"

namespace Quorvex {
namespace {

Platform::Adverts& Service() {
    return Engine::Service<Platform::Adverts>();
}

void DestroyIfAny(const std::shared_ptr<Platform::Advert>& advert) {
    if (advert) {
        advert->Destroy();
    }
}

} // namespace

void GoogleAdManager::Initialize() {
    AdManager::Initialize();
    if (!IsAlive()) {
        return;
    }
    Initialized = true;
    Service().Initialize(Engine::Guarded(this, [this] {
        Initialized = true;
        LoadRewardedVideoAd();
    }));
}

// The handler is captured by reference, so one set after the advert began loading is still found.
// `stored` must therefore be a field of this manager and not a local.
AdManager::Action GoogleAdManager::Relay(const Action& stored) {
    return Engine::Guarded(this, [&stored] { Run(stored); });
}

void GoogleAdManager::Implementation_LoadBannerAd(BannerPosition adPosition) {
    // The first call fills _bannerView1 and finds _bannerView2 empty; the second fills
    // _bannerView2 and destroys _bannerView1 once the new banner has loaded.
    AdvertPtr& next = _bannerSwich ? _bannerView2 : _bannerView1;
    const AdvertPtr& previous = _bannerSwich ? _bannerView1 : _bannerView2;
    _bannerSwich = !_bannerSwich;

    next = Service().CreateBanner(UnitOf(AdUnitType::Banner), adPosition);
    next->OnLoaded = Engine::Guarded(this, [&previous] { DestroyIfAny(previous); });
    _bannerView = next;
    _bannerView->Load();
    _bannerView->Show();
}

void GoogleAdManager::Implementation_HideBannerAd() {
    // Leaves _bannerView empty, so hiding twice in a row does nothing the second time.
    DestroyIfAny(std::exchange(_bannerView, nullptr));
}

void GoogleAdManager::Implementation_DestroyAds() {
    DestroyIfAny(_bannerView);
}

void GoogleAdManager::Implementation_LoadInterstitialAd() {
    _interstitialAd = Service().CreateInterstitial(UnitOf(AdUnitType::Interstitial));
    _interstitialAd->OnLoaded = Relay(OnInterstitialAdLoaded);
    _interstitialAd->OnFailedToLoad = Relay(OnInterstitialAdFailedToLoad);
    _interstitialAd->OnOpening = Relay(OnInterstitialAdShow);
    _interstitialAd->OnClosed = Engine::Guarded(this, [this] {
        Run(OnIntersititalAdClose);
        SetInterstitialEvents({}, {}, {}, {});
    });
    _interstitialAd->Load();
}

void GoogleAdManager::Implementation_ShowInterstitialAd() {
    if (IsInterstitialLoaded()) {
        _interstitialAd->Show();
    }
    LoadInterstitialAd();
}

void GoogleAdManager::Implementation_LoadRewardedVideoAd() {
    _rewardedAd = Service().CreateRewardedVideo(UnitOf(AdUnitType::RewardedVideo));
    _rewardedAd->OnLoaded = Relay(OnRewardedAdLoaded);
    _rewardedAd->OnFailedToLoad = Relay(OnRewardedAdFailedToLoad);
    // There is no separate handler for a video that loaded but could not be shown.
    _rewardedAd->OnFailedToShow = Relay(OnRewardedAdFailedToLoad);
    _rewardedAd->OnOpening = Relay(OnRewardedAdShow);
    // Not guarded, as a `Ref` is for the main thread; the manager lasts for the run.
    _rewardedAd->OnUserEarnedReward = [this] { ExecuteReward(); };
    _rewardedAd->OnClosed = Engine::Guarded(this, [this] {
        Run(OnRewardedAdClose);
        // The handlers serve one video and are cleared after the close handler has run.
        // OnRewardedVideoReward is not among them, so a reward that arrives after the close is
        // still paid.
        SetRewardedEvents({}, {}, {}, {});
    });
    _rewardedAd->Load();
}

void GoogleAdManager::Implementation_ShowRewadedVideoAd() {
    if (_rewardedAd && _rewardedAd->IsLoaded()) {
        _rewardedAd->Show();
    } else {
        Customer::Tell("Error", "Failed to show ad. Try again later.");
    }
    LoadRewardedVideoAd();
}

} // namespace Quorvex
