#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "platform/adverts/Adverts.h"
#include "progression/store/adverts/AdSettings.h"

#include <atomic>
#include <optional>

namespace Quorvex {

using Platform::BannerPosition;

/// The game's one way to the advertising service. Screens need only
/// `AdManager::Instance->WatchRewardedVideo(onWatched)`; none of them shows banners or interstitials.
class AdManager : public PersistentSceneSingleton<AdManager> {
public:
    using Action = std::function<void()>;

    explicit AdManager(AdSettings settings);

    /// Shows a video, or offers to skip it. `onWatched` runs once, when the later of the reward and the close has come,
    /// and never for a video that was closed early. `onEarned` runs with the reward alone. Both may outlive the scene.
    void WatchRewardedVideo(Action onWatched, Action onEarned = {});

    /// Unless `noSkip` is set, a player who has skip points is asked first.
    void ShowRewardedVideoAd(Action onRewardReceived, bool noSkip);
    void SetRewardedEvents(Action onAdLoaded, Action onAdFailedToLoad, Action onAdShow, Action onAdClosed);
    void LoadRewardedVideoAd();
    /// Has the reward handler run in the next frame. Safe from any thread.
    void ExecuteReward() { _executeReward = true; }

    void SetInterstitialEvents(Action onAdLoaded, Action onAdFailedToLoad, Action onAdShow, Action onAdClosed);
    void LoadInterstitialAd();
    /// After each one that is shown, some requests are passed over.
    void ShowInterstitialAd();
    virtual bool IsInterstitialLoaded() const = 0;

    void LoadBannerAd(BannerPosition adPosition);
    void HideBannerAd() { Implementation_HideBannerAd(); }
    Engine::Routine Coroutine_BannerRefresh(BannerPosition bannerPosition);
    void DestroyAds() { Implementation_DestroyAds(); }

    /// Ends banners and interstitials for good. Rewarded videos stay.
    void RemoveAds();
    bool GetRemoveAdsPref() const;
    static void SetRemoveAdsPref(bool isRemoved);

    std::optional<std::string> GetUnitID(AdProvider adProvider, AdUnitType adUnitType) const;

    /// Uses the test unit ids, and never treats adverts as removed.
    bool TestMode;
    bool TestModeOverrideRemovedAds;
    /// The service may be used.
    bool Initialized = false;
    // Which of the two events of the current video have come.
    bool RewardedAdGranted = false;
    bool RewardedAdClosed = false;

protected:
    /// Runs a handler, if there is one. It is a copy, so it may replace the stored one.
    static void Run(Action handler);

    virtual void Implementation_LoadBannerAd(BannerPosition adPosition) = 0;
    virtual void Implementation_HideBannerAd() = 0;
    virtual void Implementation_LoadInterstitialAd() = 0;
    virtual void Implementation_ShowInterstitialAd() = 0;
    virtual void Implementation_LoadRewardedVideoAd() = 0;
    virtual void Implementation_ShowRewadedVideoAd() = 0;
    virtual void Implementation_DestroyAds() = 0;

    Action OnInterstitialAdLoaded;
    Action OnInterstitialAdFailedToLoad;
    Action OnInterstitialAdShow;
    Action OnIntersititalAdClose;
    Action OnRewardedAdLoaded;
    Action OnRewardedAdFailedToLoad;
    Action OnRewardedAdShow;
    Action OnRewardedAdClose;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool IsTesting() const { return TestMode || TestModeOverrideRemovedAds; }
    bool MayInterrupt() const { return Initialized && !_adsRemoved; }

    Action OnRewardedVideoReward;
    std::vector<AdProviderData> _AdProviderUnits;
    bool _adsRemoved = false;
    std::atomic<bool> _executeReward = false;
    /// Requests that are still to be passed over.
    int _interstitialShowCounter = 0;
    int _interstitialShowCounterInitialCount;
};

} // namespace Quorvex
