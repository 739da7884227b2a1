#pragma once

#include "platform/adverts/Adverts.h"

namespace Quorvex {

/// The advertising service of a desktop, which has none. A video or an interstitial is the `SandboxAdvertPanel`; a
/// banner takes no room. Loading takes a frame.
class SandboxAdverts final : public Platform::Adverts {
public:
    enum class Behaviour {
        /// The reward comes when the countdown ends, and so before the close.
        RewardFirst,
        CloseFirst,
        FailToLoad,
        FailToShow,
    };

    std::string RunningPlatform() const override { return "Desktop"; }
    void Initialize(std::function<void()> onReady) override;
    std::shared_ptr<Platform::Advert> CreateBanner(const std::string& unitID, Platform::BannerPosition) override;
    std::shared_ptr<Platform::Advert> CreateInterstitial(const std::string& unitID) override;
    std::shared_ptr<Platform::Advert> CreateRewardedVideo(const std::string& unitID) override;

    /// For scripts and tests.
    Behaviour Acts = Behaviour::RewardFirst;
    /// Shown, and not yet destroyed.
    int BannersUp = 0;
};

} // namespace Quorvex
