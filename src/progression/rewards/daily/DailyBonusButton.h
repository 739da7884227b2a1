#pragma once

#include "data/records/Reward.h"
#include "engine/routines/Task.h"
#include "progression/rewards/daily/TimedOfferButton.h"

namespace Quorvex {

/// The free container: it pays the rewards of the player's level range, then counts down to the next.
class DailyBonusButton : public TimedOfferButton {
public:
    /// Named "DailyBonus"; 328 x 96 until it is placed. The scene needs a `PlayerHud`.
    static DailyBonusButton& Build(Engine::Object& parent);
    /// The same as a tile of the shop, with the picture above the texts.
    static DailyBonusButton& BuildTile(Engine::Object& parent);

    /// The first row whose range holds the level, or else the last.
    static const RewardList& RewardsOfLevel(int level);
    static void ReceiveRewards(const RewardList& rewards);

    void UpdateTimer() override;

private:
    void OnStart() override;
    void OnPointerClick();
    // These go on when the scene has been left.
    static Engine::Task<> Collect();
    static void Finish();
};

} // namespace Quorvex
