/*
 * Imitates an advertising service, with callbacks that arrive frames later as a real one's would.
 * An advert is loaded, shown once and then has to be loaded again; banners skip that and are
 * merely counted. Acts selects which failure or order of events is played out. Pending callbacks
 * hold a shared pointer to their advert, so it lives until they have run.
 */
#include "progression/store/sandbox/SandboxAdverts.h"

#include "engine/routines/Task.h"
#include "progression/store/adverts/AdSettings.h"
#include "progression/store/sandbox/SandboxAdvertPanel.h"

namespace Quorvex {
namespace {

using Behaviour = SandboxAdverts::Behaviour;

/// Between the close and a reward that comes after it.
constexpr int LateRewardFrames = 5;

void Raise(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

// Callers drop the task, and it runs on by itself. The action is called unchecked, so it must not
// be empty.
Engine::Task<> After(int frames, std::function<void()> action) {
    co_await Engine::Frames(frames);
    action();
}

// Must be owned by a shared pointer, as the Create methods see to, because Load and Show call
// shared_from_this. The service is held by reference and has to outlive its adverts.
class SandboxAdvert final : public Platform::Advert, public std::enable_shared_from_this<SandboxAdvert> {
public:
    SandboxAdvert(SandboxAdverts& service, AdUnitType type, std::string unitID)
        : _service(service), _type(type), _unitID(std::move(unitID)) {}

    void Load() override {
        After(1, [self = shared_from_this()] { self->FinishLoading(); });
    }

    bool IsLoaded() const override { return _loaded; }

    void Show() override {
        if (_type == AdUnitType::Banner) {
            // A banner goes up whether or not it has been loaded.
            SetBannerUp(true);
        } else if (!std::exchange(_loaded, false) || _service.Acts == Behaviour::FailToShow) {
            After(1, [self = shared_from_this()] { Raise(self->OnFailedToShow); });
        } else {
            Play();
        }
    }

    void Destroy() override {
        _destroyed = true;
        _loaded = false;
        SetBannerUp(false);
    }

private:
    void FinishLoading() {
        // An advert destroyed during the frame of loading reports neither success nor failure.
        if (!_destroyed) {
            _loaded = !_unitID.empty() && _service.Acts != Behaviour::FailToLoad;
            Raise(_loaded ? OnLoaded : OnFailedToLoad);
        }
    }

    void SetBannerUp(bool up) {
        // Only a change counts: two calls of Show add one banner, and Destroy on a banner that is
        // not up subtracts nothing.
        if (std::exchange(_bannerUp, up) != up) {
            _service.BannersUp += up ? 1 : -1;
        }
    }

    // Normally the reward is raised at the end of the countdown and OnClosed when the player
    // leaves. With CloseFirst, OnClosed comes first and the reward five frames later. A close
    // before the end raises OnClosed alone.
    void Play() {
        const auto self = shared_from_this();
        // Read once at the start, so a change of Acts during the countdown cannot give the reward
        // twice or lose it.
        const bool rewardsLate = _service.Acts == Behaviour::CloseFirst;
        const auto onFinished = [self, rewardsLate] {
            if (!rewardsLate) {
                Raise(self->OnUserEarnedReward);
            }
        };
        const auto onClosed = [self, rewardsLate](bool finished) {
            Raise(self->OnClosed);
            if (finished && rewardsLate) {
                After(LateRewardFrames, [self] { Raise(self->OnUserEarnedReward); });
            }
        };
        SandboxAdvertPanel::Instance->Play(onFinished, onClosed);
        // Raised after the panel has started, and so after an advert it displaced has had its
        // OnClosed.
        Raise(OnOpening);
    }

    SandboxAdverts& _service;
    AdUnitType _type;
    std::string _unitID;
    bool _loaded = false;
    bool _destroyed = false;
    bool _bannerUp = false;
};

} // namespace

void SandboxAdverts::Initialize(std::function<void()> onReady) {
    After(1, std::move(onReady));
}

std::shared_ptr<Platform::Advert> SandboxAdverts::CreateBanner(const std::string& unitID, Platform::BannerPosition) {
    return std::make_shared<SandboxAdvert>(*this, AdUnitType::Banner, unitID);
}

std::shared_ptr<Platform::Advert> SandboxAdverts::CreateInterstitial(const std::string& unitID) {
    return std::make_shared<SandboxAdvert>(*this, AdUnitType::Interstitial, unitID);
}

std::shared_ptr<Platform::Advert> SandboxAdverts::CreateRewardedVideo(const std::string& unitID) {
    return std::make_shared<SandboxAdvert>(*this, AdUnitType::RewardedVideo, unitID);
}

} // namespace Quorvex
