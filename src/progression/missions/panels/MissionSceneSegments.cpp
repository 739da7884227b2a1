/*
 * Holds what the panels under the list share: one is open at a time, and rewards are collected
 * through one guarded call. Derived panels call Activate from SetData, and those with a reward
 * pass Collect the work to do after the grant.
 */
#include "progression/missions/panels/MissionSceneSegments.h"

#include "engine/scene/PerRun.h"
#include "online/backend/PlayfabManager.h"
#include "progression/missions/path/MissionProgressElement.h"

namespace Quorvex {
namespace {

/// It outlasts the overlay and the scene, either of which may be gone before the answer comes.
Engine::PerRun<bool> collecting;

} // namespace

void MissionSceneSegments::Activate() {
    if (CurrentActive) {
        CurrentActive->Deactivate();
    }
    CurrentActive = this;
    // Opening a panel clears the selected node, so a node that is to count as selected must be set
    // after this call.
    MissionProgressElement::Selected = nullptr;
    GetObject().SetActive(true);
}

void MissionSceneSegments::StateObjects::Show(MissionElementState state) const {
    MainButton->SetActive(state == MissionElementState::Active);
    Passed->SetActive(state == MissionElementState::Passed);
    Locked->SetActive(state == MissionElementState::Locked);
}

Engine::Task<> MissionSceneSegments::Collect(std::string overlayID, AllRewardsData grant,
                                             std::function<void()> onGranted) {
    // Sets the flag and reads its old value in one step: a second tap, from whichever panel,
    // returns here until the first call has ended.
    if (std::exchange(*collecting, true)) {
        co_return;
    }
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(overlayID);
    const auto lowerOverlay = [overlayID] { PlayfabManager::Instance->DeactivateServerLoadingFullScreen(overlayID); };
    const auto onSuccess = [lowerOverlay, onGranted] {
        lowerOverlay();
        onGranted();
    };
    // Success and failure both lower the overlay, but only success goes on to onGranted.
    co_await PlayfabManager::Instance->AddRewards(std::move(grant), false, onSuccess, lowerOverlay);
    *collecting = false;
}

} // namespace Quorvex
