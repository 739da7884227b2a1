#pragma once

#include "battle/flow/BattleSceneManager.h"

namespace Quorvex {

struct JournyData;
struct MissionData;

/// One mission of a journey, fought in `PersistentData::ActiveWorldLevelData`. A win advances the journey.
class BattleMissionSceneManager : public BattleSceneManager {
public:
    void InstantiateWorld() override { LoadBattleScene(); }
    void GameOver(Side winningPlayer) override;
    void ReturnToMainScreen() override;

    // Set both on the template before the launch.
    std::shared_ptr<const Quorvex::JournyData> JournyData;
    std::shared_ptr<const Quorvex::MissionData> MissionData;

private:
    void OnStart() override;
    void GrantProgressReward();
    void GrantProgressRewardLost();
    Engine::Task<> GrantRewards(AllRewardsData allRewardsData, bool winLose);
};

} // namespace Quorvex
