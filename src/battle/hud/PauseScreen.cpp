/*
 * Freezes the battle by setting the time scale to zero, and sets it going again on the way out.
 * Resuming returns to the chosen fast-forward step, while surrender goes on at normal speed.
 */
#include "battle/hud/PauseScreen.h"

#include "battle/flow/BattleSceneManager.h"
#include "battle/hud/CanvasBattleScene.h"
#include "data/PersistentData.h"
#include "engine/input/StepLatch.h"
#include "ships/Ship.h"

namespace Quorvex {

void PauseScreen::Open() {
    Engine::Time::SetScale(0.0f);
    GetObject().SetActive(true);
}

void PauseScreen::Close() {
    Engine::Time::SetScale(CanvasBattleScene::Instance->GetFastForwardTime());
    GetObject().SetActive(false);
}

void PauseScreen::CloseRegularTime() {
    Engine::Time::SetScale(1.0f);
    GetObject().SetActive(false);
}

void PauseScreen::Button_Exit() {
    _Blocker->SetActive(true);
    // The fleet is given up at the first step after the pause, which ends here.
    Engine::AtNextStep(BattleSceneManager::Instance, [] {
        for (const auto& ship : BattleSceneManager::Instance->LivingShips()) {
            if (ship->Owner() == PersistentData::Instance->BattlePlayerData) {
                ship->Surrender();
            }
        }
    });
    // Has to follow, since the surrender queued above waits for time to run again.
    CloseRegularTime();
}

} // namespace Quorvex
