/*
 * Fills the missions screen when it starts and picks the row to unfold. Each row gets its journey
 * and may then offer itself as the first to open; the choice falls once all rows exist. Opening a
 * mission's panel calls back into ShowSystem, which swaps the star system behind the screen.
 */
#include "progression/missions/MissionSceneManager.h"

#include "battle/space/RandomWorldCreator.h"
#include "core/loading/LoadingScreen.h"
#include "core/ui/ClearChildren.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "progression/missions/JournyElement.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

constexpr int FrameRate = 60;

} // namespace

void MissionSceneManager::OnStart() {
    Engine::Time::SetScale(1.0f);
    Engine::Time::SetTargetFrameRate(FrameRate);
    ClearChildren(*_Content);
    for (const auto& journey : GameDataManager::Instance->Journies) {
        JournyElement& row = _JourneyElementPrefab.Instantiate(_Content.Get());
        row.SetData(journey);
        row.CheckForInitialActive();
        JourneyElements.emplace_back(row);
    }
    ActivateInitialElement();
    // Still null if unfolding the first row opened no mission's panel, for instance on a locked
    // journey. The check must therefore follow ActivateInitialElement.
    if (_shownSystem == nullptr) {
        RandomWorldCreator::Instance->CreateDefault();
    }
    LoadingScreen::Instance->Close();

    if (PrefsManager::GetProgressRewardFlag()) {
        RewardEffect();
        PrefsManager::SetProgressRewardFlag(false);
    }
}

// Needs at least one row, since the last one is the final choice.
void MissionSceneManager::ActivateInitialElement() {
    if (!InitialActiveElement) {
        const auto locked = std::ranges::find_if(JourneyElements, [](const auto& row) { return row->IsLocked; });
        if (locked == JourneyElements.end()) {
            JourneyElements.back()->Activate();
            return;
        }
        InitialActiveElement = *locked;
    }
    InitialActiveElement->Activate();
}

void MissionSceneManager::RewardEffect() {
    UIEffectsController::Instance->DelayedCoinEffect();
}

void MissionSceneManager::ShowSystem(const WorldLevelData& system) {
    // Systems are compared by address, so selecting missions of the same system again does not
    // rebuild the backdrop.
    if (std::exchange(_shownSystem, &system) != &system) {
        RandomWorldCreator::Instance->Create(system);
    }
}

} // namespace Quorvex
