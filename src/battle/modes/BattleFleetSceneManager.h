#pragma once

#include "battle/flow/BattleSceneManager.h"

namespace Quorvex {

/// The progress battle, started from the home screen. A win advances the progress level.
class BattleFleetSceneManager : public BattleSceneManager {
public:
    void InstantiateWorld() override { LoadBattleScene(); }
    void GameOver(Side winningPlayer) override;
    void ReturnToMainScreen() override;

private:
    void OnStart() override;
    void CreateStarSystem();
    /// `progress` is the level that has just been won.
    void GrantProgressReward(int progress);
    void GrantProgressRewardLost();
    Engine::Task<> GrantRewards(int credits, int crystals, int experience, bool arenaEnergy);
};

} // namespace Quorvex
