/*
 * Shows a mission with its opponent and starts the battle once the energy is paid. SetData fills
 * the panel, opens it and has the opponent's fleet set up as models in the world, not in the
 * interface. While the panel is open, OnLateFrame keeps those models behind their window.
 * Button_Battle sends the payment, and LaunchBattle runs only when that succeeds; it hands the
 * mission to the battle through PersistentData and the game mode object.
 */
#include "progression/missions/panels/MissionBattleSegment.h"

#include "battle/flow/ShipCheck.h"
#include "battle/modes/BattleMissionSceneManager.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/localization/Localization.h"
#include "data/PersistentData.h"
#include "data/records/JournyData.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/rewards/RewardUI.h"
#include "progression/store/energy/EnergyBuyPanel.h"

namespace Quorvex {
namespace {

/// In grid units: small fleets are enlarged no further than this allows.
constexpr float LeastReach = 2.6f;

} // namespace

// The preview is a root of its own in space, so it does not appear and vanish with the panel
// unless told to.
void MissionBattleSegment::OnEnable() {
    _FleetPickUI->GetObject().SetActive(true);
}

void MissionBattleSegment::OnDisable() {
    // When the scene is torn down, the preview may be gone before the panel.
    if (_FleetPickUI) {
        _FleetPickUI->GetObject().SetActive(false);
    }
}

void MissionBattleSegment::OnLateFrame() {
    // The plate keeps its size in the world, and stands as far away as makes it fill the window's width.
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Rect window = _FleetWindow->ScreenRect();
    const Vector2 middle = window.Center();
    // Measures how much of the world the window spans at depth 1. In a perspective view this span
    // grows in step with the depth, which lets the next lines solve for the distance.
    const float widthAtOneUnit = glm::distance(camera.ScreenToWorldPoint({window.Min.x, middle.y, 1.0f}),
                                               camera.ScreenToWorldPoint({window.Max.x, middle.y, 1.0f}));
    const Engine::Transform& plate = _FleetPickUI->GetObject().Child(0).GetTransform();
    // The plate is twice its scale wide. With a scale of 5 and a span of 0.5 at depth 1, it fills
    // the window at 2 * 5 / 0.5 = 20 units.
    const float distance = 2.0f * plate.Scale().x / widthAtOneUnit;
    // Moves the root by what the plate is off its target, so the plate itself lands in the middle
    // of the window wherever it sits within the preview.
    _FleetPickUI->GetTransform().Translate(camera.ScreenToWorldPoint({middle, distance}) - plate.Position());
}

void MissionBattleSegment::SetData(std::shared_ptr<const MissionData> mission,
                                   std::shared_ptr<const JournyData> journey, MissionElementState state) {
    const DataHolder& tables = PersistentData::Instance->DataHolder;
    _missionData = std::move(mission);
    _journyData = std::move(journey);
    PersistentData::Instance->EnemyData = _missionData->WorldData->PlayerDataPublic;
    // First, since the ships of a hidden preview would not start.
    Activate();
    ShowOpponent();
    MissionSceneManager::Instance->ShowSystem(*_missionData->WorldData);

    _MissionName->SetText(Localization::GetText(_missionData->Name));
    _Description->SetText(Localization::GetText(_missionData->Description));
    ShowRewards(_missionData->Rewards(tables), *_RewardContent);
    _states.Show(state);
    _EnergyCost->SetText(std::to_string(tables.EnergyForOneBattle));
}

void MissionBattleSegment::ShowOpponent() {
    const std::shared_ptr<PlayerDataPublic>& opponent = _missionData->WorldData->PlayerDataPublic;
    _Commander->SetText(fmt::format("{} · {}", Localization::GetText(opponent->PlayerName),
                                    Localization::Format("{0} LVL", opponent->Level)));
    _FleetPickUI->AssignData(opponent->PlayerFleeets.front(), opponent,
                             Engine::Guarded(this, [this] { _EnemyStats->SetData(_FleetPickUI->Ships); }));
    // A fleet with a reach of 1.5 is fitted as if it reached 2.6; one with a reach of 4 is fitted
    // at 4.
    _FleetPickUI->FitOnPlate(std::max(LeastReach, _FleetPickUI->Reach()));
}

void MissionBattleSegment::Button_Battle() {
    // A tap during a running payment does nothing, so one battle is not paid for twice. The
    // player's own ships are checked before any energy is spent.
    if ((_payment && !_payment->IsDone()) || !CheckOwnShips()) {
        return;
    }
    // Keeps the mission and journey of the tap, as another mission may be selected before the
    // answer comes.
    const auto launch = [this, mission = _missionData, journey = _journyData] { LaunchBattle(mission, journey); };
    _payment = PlayfabManager::Instance->SpendEnergy(PersistentData::Instance->DataHolder.EnergyForOneBattle,
                                                     Engine::Guarded(this, launch),
                                                     Engine::Guarded(this, EnergyBuyPanel::OnEnergyRefused));
}

void MissionBattleSegment::LaunchBattle(std::shared_ptr<const MissionData> mission,
                                        std::shared_ptr<const JournyData> journey) {
    PersistentData& data = *PersistentData::Instance;
    // Set again although SetData did so, because selecting another mission during the payment
    // would have replaced it.
    data.EnemyData = mission->WorldData->PlayerDataPublic;
    data.ActiveWorldLevelData = mission->WorldData;
    _MissionBattleSceneManager->JournyData = std::move(journey);
    // Moved only now, since the lines above still read the mission.
    _MissionBattleSceneManager->MissionData = std::move(mission);
    data.GameModeObject = _MissionBattleSceneManager;
    data.BattlePlayerData = data.AllPlayerData->PlayerDataPublic;
    data.EnableSkipButton = false;
    data.EnableEnergyCost = true;
    FirebaseManager::Instance->LogPlayGameMode("MissionBattle");
    // Comes last, so that the world is made with the enemy, player and mission already in place.
    data.GameModeObject->InstantiateWorld();
}

} // namespace Quorvex
