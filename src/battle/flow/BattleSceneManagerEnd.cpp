/*
 * Ends a battle, either when the countdown runs out or when at most one side still has a ship
 * standing. Both ways lead to `GameOver`, which stops the fight and then starts the closing work
 * with the backend. `IsGameOver` is the shared latch: once it is set, further losses and a pending
 * delayed ending are ignored. The return buttons wait for two independent results, the reward
 * grant and the statistics step, which may arrive in either order.
 */
#include "battle/flow/BattleSceneManager.h"

#include "base/NumberFormat.h"
#include "battle/hud/CanvasBattleScene.h"
#include "battle/hud/PauseScreen.h"
#include "battle/results/FinishPanels.h"
#include "data/PersistentData.h"
#include "data/records/RecordBounds.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

/// Shots that are under way may still turn a win into a draw within this time.
constexpr float GameOverDelaySeconds = 2.0f;

/// Fighters never decide a battle.
bool IsStanding(const ShipRoster::Entry& ship) {
    return !ship.IsDestroyed && !ship.IsFighter;
}

} // namespace

void BattleSceneManager::BeginBattle() {
    battleTimerCoroutine = StartRoutine(Coroutine_BattleTimer());
}

Engine::Routine BattleSceneManager::Coroutine_BattleTimer() {
    // A time of 3 shows 3, 2 and 1 for a second each, then ends the battle without showing zero. A
    // time of zero ends it at once.
    for (int left = PersistentData::Instance->DataHolder.BattleTime; left > 0; --left) {
        CanvasBattleScene::Instance->TimerText->SetText(Base::FormatMinutesSeconds(left));
        co_await Engine::StepSeconds(1.0f);
    }
    GameOver(FindTimeOutWinner());
}

// Adds up the health of each side's standing ships, fighters left out. The comparison is strict,
// so 300 against 300 keeps the first side and 300 against 301 picks the second. `PlayersInGame`
// must not be empty.
BattleSceneManager::Side BattleSceneManager::FindTimeOutWinner() const {
    Side best = PlayersInGame.front();
    float bestHealth = 0.0f;
    for (const Side& side : PlayersInGame) {
        float health = 0.0f;
        for (const ShipRoster::Entry& ship : AllShips) {
            if (IsStanding(ship) && ship.Owner == side) {
                health += ship.Health();
            }
        }
        if (health > bestHealth) {
            best = side;
            bestHealth = health;
        }
    }
    return best;
}

// Losses after the end change nothing, so the lists keep the state in which the battle was
// decided. `Check_GameOver` reads the roster rather than these lists, so the ship counts as lost
// only if its entry is already marked destroyed.
void BattleSceneManager::RemoveShip(Ship& ship) {
    if (IsGameOver) {
        return;
    }
    std::erase(IsLocalSide(ship.Owner()) ? PlayerShips : EnemyShips, Engine::Ref<Ship>(ship));
    _destroyedShips.emplace_back(ship);
    Check_GameOver();
}

void BattleSceneManager::Check_GameOver() {
    Side survivor;
    for (const auto& ship : AllShips) {
        if (IsStanding(ship)) {
            if (survivor && survivor != ship.Owner) {
                return;
            }
            survivor = ship.Owner;
        }
    }
    // Overwritten by later losses during the delay. If the last enemy falls, the local side is
    // noted; if the last local ship falls a second later, this becomes null, a draw. The wait
    // itself is not extended.
    _gameOverPlayerData = survivor;
    if (!_gameOverCoroutineStarted) {
        StartRoutine(Coroutine_DelayGameover());
    }
}

Engine::Routine BattleSceneManager::Coroutine_DelayGameover() {
    _gameOverCoroutineStarted = true;
    co_await Engine::StepSeconds(GameOverDelaySeconds);
    // The countdown may have ended the battle during the wait, and a second `GameOver` would
    // repeat the closing work.
    if (IsGameOver) {
        co_return;
    }
    for (const auto& ship : LivingShips()) {
        ship->SetInvincibility(true);
    }
    GameOver(_gameOverPlayerData);
}

// Ignores the winner and grants nothing. A kind that overrides this has to see to the result panel
// and to `RewardsGrantedFlag`, without which the return buttons are not shown from here.
void BattleSceneManager::GameOver(Side /*winningPlayer*/) {
    StopBattle();
    FinishBattle();
}

void BattleSceneManager::StopBattle() {
    battleTimerCoroutine.Stop();
    PauseScreen::Instance->CloseRegularTime();
    StopShips();
}

void BattleSceneManager::StopShips() {
    IsGameOver = true;
    for (const auto& ship : LivingShips()) {
        ship->StopAttacking();
    }
}

// Destroyed fighters count here, although they have no say in who wins.
int BattleSceneManager::CountDestroyedEnemies() const {
    return static_cast<int>(
        std::ranges::count_if(AllShips, [](const auto& ship) { return ship.IsDestroyed && !IsLocalSide(ship.Owner); }));
}

Engine::Task<> BattleSceneManager::FinishBattle() {
    // The scene may be left while the task waits, so this reference is tested before a member is
    // touched again. The same holds in `SendRewards`.
    const Engine::Ref<BattleSceneManager> self = this;
    const int before = PersistentData::Instance->AllPlayerData->GetStat(StatisticsClass::ShipsDestroyed);
    PlayfabManager::Instance->UpdatePlayerStatistics(StatisticsClass::ShipsDestroyed,
                                                     AddBounded(before, CountDestroyedEnemies()));
    PlayfabManager::Instance->ActivateServerLoading();
    // Without this hand-over there is nothing to wait for, and `MarkLoggedIn` follows in the same
    // call.
    if (PlayfabManagerOffline::IsServing() && TutorialTaskManager::Instance->IsComplete("AttackButton")) {
        for (BattleFinishPanel* panel : FinishPanels()) {
            panel->_3XButton->SetActive(false);
        }
        co_await PlayfabManagerOffline::HandOver();
    }
    if (PlayfabManager::Instance) {
        PlayfabManager::Instance->DeactivateServerLoading();
    }
    if (self) {
        MarkLoggedIn();
    }
}

BattleFinishPanel& BattleSceneManager::ShowResult(bool won, int experience, int coins) {
    const PersistentData& data = *PersistentData::Instance;
    BattleFinishPanel& panel = won ? static_cast<BattleFinishPanel&>(*VictoryPanel::Instance) : *DefeatPanel::Instance;
    panel.SetData(*data.EnemyData, experience, data.AllPlayerData->PlayerData.Experience, coins);
    return panel;
}

Engine::Task<> BattleSceneManager::SendRewards(AllRewardsData rewards) {
    const Engine::Ref<BattleSceneManager> self = this;
    co_await PlayfabManager::Instance->AddRewards(std::move(rewards), false);
    if (self) {
        MarkRewardsGranted();
    }
}

void BattleSceneManager::MarkRewardsGranted() {
    RewardsGrantedFlag = true;
    ShowReturnButtonsWhenDone();
}

void BattleSceneManager::MarkLoggedIn() {
    LoggedInFlag = true;
    ShowReturnButtonsWhenDone();
}

void BattleSceneManager::ShowReturnButtonsWhenDone() const {
    if (RewardsGrantedFlag && LoggedInFlag) {
        for (BattleFinishPanel* panel : FinishPanels()) {
            panel->ActivateReturnButton();
        }
    }
}

} // namespace Quorvex
