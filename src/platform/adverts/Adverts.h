#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

enum class BannerPosition { Top, Bottom };

/// One banner, interstitial or rewarded video. While it plays the service keeps it, and its handlers, alive.
class Advert {
public:
    virtual ~Advert() = default;

    /// With a fresh request.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    // These come on the main thread; any may be empty.
    std::function<void()> OnLoaded;
    std::function<void()> OnFailedToLoad;
    std::function<void()> OnOpening;
    std::function<void()> OnFailedToShow;
    std::function<void()> OnClosed;
    /// Before or after `OnClosed`, and on any thread.
    std::function<void()> OnUserEarnedReward;
};

/// The advertising service.
class Adverts {
public:
    virtual ~Adverts() = default;

    /// The name under which this platform's unit ids are filed.
    virtual std::string RunningPlatform() const = 0;
    virtual void Initialize(std::function<void()> onReady) = 0;

    /// Of the standard size.
    virtual std::shared_ptr<Advert> CreateBanner(const std::string& unitID, BannerPosition position) = 0;
    virtual std::shared_ptr<Advert> CreateInterstitial(const std::string& unitID) = 0;
    virtual std::shared_ptr<Advert> CreateRewardedVideo(const std::string& unitID) = 0;
};

} // namespace Platform
