#pragma once

#include "battle/flow/BattleSceneManager.h"

namespace Quorvex {

/// A battle against another player's stored fleet, which changes the arena scores of both.
class BattleArenaSceneManager : public BattleSceneManager {
public:
    void InstantiateWorld() override { LoadBattleScene(); }
    void GameOver(Side winningPlayer) override;
    void ReturnToMainScreen() override;

private:
    void OnStart() override;
    void GrantProgressReward();
    void GrantProgressRewardLost();
    Engine::Task<> GrantRewards(AllRewardsData allRewardsData, bool winLose);
};

} // namespace Quorvex
