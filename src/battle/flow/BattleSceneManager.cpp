/*
 * Puts both fleets into the battle and keeps the lists of their ships. `PlaceFleets` clears the
 * old ships, spawns each fleet entry by entry down to `CreateShip`, and then starts a routine that
 * waits until the ships are initialized before it prepares them for battle. `OnStart` has to fetch
 * the spawn points before a fleet can be placed. Later, `SelectShip` turns a chosen ship into
 * either the new selection or a target for the ship that is flown by hand.
 */
#include "battle/flow/BattleSceneManager.h"

#include "battle/cameras/CameraManager.h"
#include "battle/cameras/FlightController.h"
#include "battle/flow/WorldBounds.h"
#include "battle/flow/WorldManager.h"
#include "battle/hud/CanvasBattleScene.h"
#include "core/audio/AudioContoller.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/quality/QualityManager.h"
#include "data/PersistentData.h"
#include "engine/scene/World.h"
#include "ships/Ship.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

using Engine::Vector3;

/// Ships start up to this far above or below their fleet's plane.
constexpr float HeightSpread = 0.5f;

} // namespace

void BattleSceneManager::LoadBattleScene() {
    SceneLoader::LoadScene(SceneNames::Battle, true, Engine::LoadMode::Single, false);
}

void BattleSceneManager::ReturnToMainScreen() {
    SceneLoader::LoadScene(SceneNames::Fleet);
}

bool BattleSceneManager::IsLocalSide(const Side& side) {
    // A missing side is never local, not even while the player's own data is missing too.
    return side && side == PersistentData::Instance->BattlePlayerData;
}

void BattleSceneManager::OnStart() {
    _destroyedShips.clear();
    AudioContoller::Instance->StopBackgroundMusic();
    FindSpawnPoints();
    if (const auto& quality = QualityManager::Instance->QualitySettingsAndFps) {
        Engine::Time::SetTargetFrameRate(quality->TargetFps);
    }
}

void BattleSceneManager::FindSpawnPoints() {
    SpawnPoints = WorldManager::Instance->SpawnPoints;
}

BattleSceneManager::ShipList BattleSceneManager::LivingShips() const {
    // A list of its own, so `AllShips` may change while a caller walks through the result.
    ShipList ships;
    for (const ShipRoster::Entry& entry : AllShips) {
        if (!entry.IsDestroyed) {
            ships.push_back(entry.Ship);
        }
    }
    return ships;
}

Engine::Bounds BattleSceneManager::Space() const {
    return WorldBounds::Instance->Box();
}

bool BattleSceneManager::IsFlownByHand(const Ship& ship) const {
    // The selected ship can stand for the flown one because `SelectShip` leaves the selection
    // alone during a flight.
    return FlightController::Instance && FlightController::Instance->Enabled && CurrentSelectedShip.Get() == &ship;
}

void BattleSceneManager::ShowSpecialActionMessage(const std::string& message) {
    if (CanvasBattleScene::Instance) {
        CanvasBattleScene::Instance->ShowSpecialActionMessage(message);
    }
}

void BattleSceneManager::PlaceFleets(bool numbered) {
    ClearShips();
    SpawnFleet(PersistentData::Instance->BattlePlayerData, 0, Heights::Random);
    SpawnFleet(PersistentData::Instance->EnemyData, 1, Heights::Stored);
    if (numbered) {
        NumberShips();
    }
    AwaitShips();
}

void BattleSceneManager::ClearShips() {
    if (CanvasBattleScene::Instance) {
        CanvasBattleScene::Instance->BattleButton->SetActive(false);
    }
    // `CreateShip` enters a ship in the roster and in one side's list, so all three are emptied
    // together.
    AllShips.Clear();
    PlayerShips.clear();
    EnemyShips.clear();
}

float BattleSceneManager::RandomHeight() {
    return Engine::Random().Range(-HeightSpread, HeightSpread);
}

void BattleSceneManager::SpawnFleet(const Side& side, int spawnPoint, Heights heights) {
    // A side is entered even when it has no fleet to spawn.
    PlayersInGame.push_back(side);
    if (side->PlayerFleeets.empty()) {
        return;
    }
    for (ShipInFleetData& entry : side->PlayerFleeets.front()->ShipsList) {
        // Drawn in both cases, even if a stored height then replaces it.
        float height = RandomHeight();
        if (heights == Heights::Stored) {
            // Zero stands for a height not chosen yet. `entry` refers to the side's own data, so a
            // draw of 0.3 is kept there and the ship starts at 0.3 again when that fleet is next
            // placed.
            if (entry.LocalPosition.z == 0.0f) {
                entry.LocalPosition.z = height;
            }
            height = entry.LocalPosition.z;
        }
        SpawnEntry(entry, side.get(), side, spawnPoint, height);
    }
}

Ship* BattleSceneManager::SpawnEntry(const ShipInFleetData& entry, const PlayerDataPublic* builds, const Side& owner,
                                     int spawnPoint, float height) {
    const std::shared_ptr<PlayerShipData> build = entry.GetPlayerShipData(builds);
    std::shared_ptr<ShipData> record = build ? build->ToShipData() : nullptr;
    // An entry that yields no usable ship is left out, and the rest of the fleet still spawns.
    // This must be settled before `record` is moved away below.
    if (!Ship::CanAssemble(record.get())) {
        return nullptr;
    }
    const Engine::Transform& point = *SpawnPoints.at(static_cast<std::size_t>(spawnPoint));
    // The fleet's grid is flat: its `y` becomes depth, and the height goes in between. A grid
    // place of {2, 3} with a height of 0.4 becomes {2, 0.4, 3} in the spawn point's space, which
    // then turns it to face the fleet's way.
    const Vector3 position = point.TransformPoint({entry.LocalPosition.x, height, entry.LocalPosition.y});
    Ship& ship = SpawnShip(position, point.Forward(), std::move(record), owner);
    ship.AutoBattle = true;
    return &ship;
}

Ship& BattleSceneManager::SpawnShip(Vector3 spawnPosition, Vector3 forward, std::shared_ptr<ShipData> shipData,
                                    Side playerData) {
    const bool local = IsLocalSide(playerData);
    // The callback holds a copy of `local` and nothing else from here, so it stays valid if it
    // runs after this method has returned.
    return CreateShip(spawnPosition, forward, std::move(shipData), playerData, [local](Ship& ship) {
        const PersistentData& data = *PersistentData::Instance;
        ship.SetOutlineColor(local ? data.PlayerColor : data.EnemyColors.front());
        ship.ShipModel->MarkSide(local ? SideMark::Own : SideMark::Enemy);
        if (CanvasBattleScene::Instance) {
            CanvasBattleScene::Instance->ConfigureShipUI(ship, local);
        }
    });
}

Ship& BattleSceneManager::CreateShip(Vector3 position, Vector3 forward, std::shared_ptr<ShipData> shipData,
                                     const Side& owner, std::function<void(Ship&)> onInitialized) {
    Ship& ship = *Ship::Spawn(position, forward, std::move(shipData), owner, std::move(onInitialized));
    AllShips.Add(ship);
    (IsLocalSide(owner) ? PlayerShips : EnemyShips).emplace_back(ship);
    return ship;
}

void BattleSceneManager::NumberShips() {
    // Numbers start at 1 and follow the roster's order, the player's fleet before the enemy's.
    int number = 0;
    for (const auto& ship : LivingShips()) {
        ship->BattleID = ++number;
    }
}

void BattleSceneManager::AwaitShips() {
    // Sets the view and the buttons back before the wait. Unlike `ClearShips`, this needs the
    // battle canvas to exist.
    CameraManager::Instance->ActivateManualCamera();
    CanvasBattleScene::Instance->_FullControlButton->SetActive(false);
    StartRoutine(Coroutine_WaitForShipInit());
}

bool BattleSceneManager::AreShipsInitialized() const {
    // True when there are no ships, so an empty battle does not wait.
    return std::ranges::all_of(LivingShips(), [](const auto& ship) { return ship->IsInitialized(); });
}

Engine::Routine BattleSceneManager::Coroutine_WaitForShipInit() {
    CanvasBattleScene::Instance->BattleButton->SetActive(false);
    // The living ships are listed anew at each step, so one that is destroyed meanwhile cannot
    // hold up the others.
    while (!AreShipsInitialized()) {
        co_await Engine::PhysicsStep();
    }
    // Closes only now, so that the loading screen covers the whole wait.
    LoadingScreen::Instance->Close();
    for (const auto& ship : LivingShips()) {
        ship->InitializeForBattle(Engine::Guarded(this, [this] {
            if (++_initializedForBattleCount == AllShips.Count()) {
                CanvasBattleScene::Instance->BattleButton->SetActive(true);
            }
        }));
    }
}

void BattleSceneManager::SelectShip(Ship* ship) {
    if (ship == nullptr || ship->IsDestroyed()) {
        return;
    }
    if (FlightController::Instance && FlightController::Instance->Enabled) {
        // While a ship is flown, choosing one of the player's own does nothing, and choosing
        // another makes it the flown ship's target.
        if (IsLocalSide(ship->Owner()) || !CurrentSelectedShip) {
            return;
        }
        CurrentSelectedShip->Target = ship;
    } else {
        CurrentSelectedShip = ship;
    }
    // Passes the selection, not `ship`: during a flight the camera and the canvas stay with the
    // flown ship, although an enemy was chosen.
    CameraManager::Instance->SelectShip(*CurrentSelectedShip);
    if (CanvasBattleScene::Instance) {
        CanvasBattleScene::Instance->SelectShip(*CurrentSelectedShip);
    }
}

} // namespace Quorvex
