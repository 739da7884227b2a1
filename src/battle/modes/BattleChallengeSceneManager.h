#pragma once

#include "battle/flow/BattleSceneManager.h"
#include "ships/replay/Tracks.h"

namespace Quorvex {

/// The battle of a friend challenge, which is fought once and watched once. The player who answers records it, and the
/// record goes to the challenger, whose game spawns the same ships under the same numbers and plays their tracks.
class BattleChallengeSceneManager : public BattleSceneManager {
public:
    void InstantiateWorld() override { LoadBattleScene(); }
    void BeginBattle() override;
    void GameOver(Side winningPlayer) override;
    void ReturnToMainScreen() override;

    /// Set on the template by the screen that launches it.
    Quorvex::BattleReplayState BattleReplayState = Quorvex::BattleReplayState::None;

private:
    void OnStart() override;
    Engine::Routine Coroutine_WaitForShipInit() override;

    void InstantiateShipsRecord();
    void InstantiateShipsReplay();
    void GrantProgressReward();
    void GrantProgressRewardLost();
    void GrantRewards(AllRewardsData request) { SendRewards(std::move(request)); }
    void SaveReplayData();
    static Engine::Routine Coroutine_UploadReplayFile();
    static Engine::Task<> DeleteReplayDataFiles();
};

} // namespace Quorvex
