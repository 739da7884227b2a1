#pragma once

#include "data/records/Reward.h"
#include "engine/routines/Task.h"
#include "progression/rewards/daily/TimedOfferButton.h"

namespace Quorvex {

/// Free crystals for a video, and then a countdown to the next.
class RewardedVideoButton : public TimedOfferButton {
public:
    /// A tile of the shop, named "RewardedVideo". The scene needs a `PlayerHud`.
    static RewardedVideoButton& Build(Engine::Object& parent);

    // These go on when the scene has been left.
    static void Reward();
    static Engine::Task<> ReceiveRewards(RewardList rewards);

    void UpdateTimer() override;

private:
    void OnStart() override;
    void ShowOffer();
    void OnPointerClick();

    Engine::Ref<Engine::Text> _InfoText;
};

} // namespace Quorvex
