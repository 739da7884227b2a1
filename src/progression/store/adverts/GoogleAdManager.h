#pragma once

#include "progression/store/adverts/AdManager.h"

namespace Quorvex {

/// The `AdManager` on the run's `Platform::Adverts`. It keeps the next rewarded video loading at all times.
class GoogleAdManager final : public AdManager {
public:
    using AdManager::AdManager;

    void Initialize() override;
    bool IsInterstitialLoaded() const override { return _interstitialAd && _interstitialAd->IsLoaded(); }

private:
    using AdvertPtr = std::shared_ptr<Platform::Advert>;

    void Implementation_LoadBannerAd(BannerPosition adPosition) override;
    void Implementation_HideBannerAd() override;
    void Implementation_LoadInterstitialAd() override;
    void Implementation_ShowInterstitialAd() override;
    void Implementation_LoadRewardedVideoAd() override;
    void Implementation_ShowRewadedVideoAd() override;
    void Implementation_DestroyAds() override;

    /// Empty when none is configured, which the service refuses to load.
    std::string UnitOf(AdUnitType type) const { return GetUnitID(AdProvider::AdMob, type).value_or(""); }
    /// Runs whichever handler is stored when the event comes.
    Action Relay(const Action& stored);

    AdvertPtr _bannerView;
    // They take turns, so that the old banner stays until the new one has loaded.
    AdvertPtr _bannerView1;
    AdvertPtr _bannerView2;
    bool _bannerSwich = false;
    AdvertPtr _interstitialAd;
    AdvertPtr _rewardedAd;
};

} // namespace Quorvex
