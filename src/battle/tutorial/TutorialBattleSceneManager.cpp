/*
 * Runs a scripted battle between two fleets that both belong to bots. OnStart spawns them and
 * starts a coroutine that waits for the ships, colours them and sends them in; the last to arrive
 * opens the first dialog. Attack sets them fighting, and RemoveShip begins the ending dialog when
 * the player's side is down to one ship. The fleet scene loads once the battle is over and
 * LoadShipScene has been called, in either order. PlayersInGame.front() stands for the player, so
 * that side must spawn first.
 */
#include "battle/tutorial/TutorialBattleSceneManager.h"

#include "battle/cameras/CameraManager.h"
#include "battle/hud/CanvasBattleScene.h"
#include "battle/hud/PauseScreen.h"
#include "battle/tutorial/DialogSystem.h"
#include "core/audio/AudioContoller.h"
#include "core/display/OutlineToggleButton.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "online/analytics/FirebaseManager.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "ships/Ship.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

constexpr float PlayerHealthDivisor = 12.0f;
constexpr int CameraDelayFrames = 2;

} // namespace

void TutorialBattleSceneManager::OnStart() {
    AudioContoller::Instance->StopBackgroundMusic();
    AudioContoller::Instance->ResetSFXToDefault();
    FindSpawnPoints();
    ClearShips();

    // Emptied first, so that it holds the tutorial's ships alone when the fleets are spawned.
    auto& builds = GameDataManager::Instance->BotShips;
    builds.clear();
    std::ranges::transform(_TutorialShips, std::back_inserter(builds), &PlayerShipDataHolder::ship);
    for (const auto& ship : SpawnBotFleet(playerFleet.fleetConfiguration)) {
        ship->Health /= PlayerHealthDivisor;
        // Lowered as well, so that the weakened ship starts at full health: 1200 becomes 100 of
        // 100, not 100 of 1200.
        ship->StartHealth = ship->Health;
    }
    for (const auto& ship : SpawnBotFleet(enemyFleet.fleetConfiguration)) {
        ship->SetInvincibility(true);
    }

    PrefsManager::SetOutlines(false);
    if (auto* button = PersonalUtility::FindComponentInScene<OutlineToggleButton>()) {
        button->ApplyPreference();
    }
    StartRoutine(Coroutine_WaitForShipInit());
}

BattleSceneManager::ShipList TutorialBattleSceneManager::SpawnBotFleet(const FleetConfigurationData& fleet) {
    // Taken before the owner is added: from an empty list the first fleet gets 0 and the second 1.
    const int spawnPoint = static_cast<int>(PlayersInGame.size());
    const Side owner = PlayersInGame.emplace_back(PersistentData::Instance->GetBot());
    ShipList ships;
    for (const ShipInFleetData& entry : fleet.ShipsList) {
        if (Ship* ship = SpawnEntry(entry, nullptr, owner, spawnPoint, RandomHeight())) {
            ships.emplace_back(ship);
        }
    }
    return ships;
}

Ship& TutorialBattleSceneManager::SpawnShip(Engine::Vector3 spawnPosition, Engine::Vector3 forward,
                                            std::shared_ptr<ShipData> shipData, Side playerData) {
    return CreateShip(spawnPosition, forward, std::move(shipData), playerData, nullptr);
}

void TutorialBattleSceneManager::PaintSides() {
    const PersistentData& data = *PersistentData::Instance;
    for (const auto& ship : LivingShips()) {
        const bool own = ship->Owner() == PlayersInGame.front();
        ship->SetOutlineColor(own ? data.PlayerColor : data.EnemyColors.front());
        ship->ShipModel->MarkSide(own ? SideMark::Own : SideMark::Enemy);
    }
}

Engine::Routine TutorialBattleSceneManager::Coroutine_WaitForShipInit() {
    CanvasBattleScene::Instance->BattleButton->SetActive(false);
    while (!AreShipsInitialized()) {
        co_await Engine::NextFrame();
    }
    // A ship takes a colour only once it has its model.
    PaintSides();
    // The loading screen stays up until the ships have their colours.
    LoadingScreen::Instance->Close();
    for (const auto& ship : LivingShips()) {
        ship->InitializeForBattle(Engine::Guarded(this, [this, ship] { OnShipEntered(*ship); }));
    }
}

void TutorialBattleSceneManager::OnShipEntered(Ship& ship) {
    ship.ShipAgent->StopMoving();
    // With six ships in AllShips it is the sixth arrival that passes, after each of them has been
    // told to stop.
    if (++_initializedForBattleCount == AllShips.Count()) {
        FirebaseManager::Instance->LogTutorialStart();
        _InitialDialog->Begin();
    }
}

void TutorialBattleSceneManager::Attack() {
    for (const auto& ship : LivingShips()) {
        ship->StartAttacking();
    }
    const auto takeOrbitCamera = [] {
        CameraManager::Instance->ActivateManualCamera();
        CanvasBattleScene::Instance->ShowCameraName();
    };
    PersonalUtility::DelayByFrames(takeOrbitCamera, CameraDelayFrames, *this);
}

void TutorialBattleSceneManager::RemoveShip(Ship& ship) {
    if (IsGameOver) {
        return;
    }
    // The ship may be in either list; erasing it where it is not does nothing.
    std::erase(PlayerShips, Engine::Ref<Ship>(ship));
    std::erase(EnemyShips, Engine::Ref<Ship>(ship));
    _destroyedShips.emplace_back(ship);

    const auto isPlayers = [this](const auto& other) { return other->Owner() == PlayersInGame.front(); };
    // The player's ships are told by their owner and counted in EnemyShips. From three, the second
    // loss leaves one and begins the ending dialog; if another removal finds the count still at
    // one, the flag in BeginEndingDialog keeps it from starting again.
    if (std::ranges::count_if(EnemyShips, isPlayers) == 1) {
        BeginEndingDialog();
    }
    Check_GameOver();
}

void TutorialBattleSceneManager::BeginEndingDialog() {
    if (!std::exchange(_endingDialogBegun, true)) {
        _EndingDialog->Begin();
    }
}

void TutorialBattleSceneManager::GameOver(Side /*winningPlayer*/) {
    PauseScreen::Instance->Close();
    StopShips();
    // A fleet of one ship was never down to its last.
    BeginEndingDialog();
    // True when LoadShipScene was called during the battle. IsGameOver must be set by now, or the
    // call below would just set the flag again.
    if (_endingDialogFinished) {
        LoadShipScene();
    }
}

void TutorialBattleSceneManager::LoadShipScene() {
    // A call during the battle only leaves the flag for GameOver; a call after it completes the
    // task and changes the scene at once.
    if (IsGameOver) {
        TutorialTaskManager::Instance->CompleteTasks("StartBattle");
        SceneLoader::LoadScene(SceneNames::Fleet);
    }
    _endingDialogFinished = true;
}

} // namespace Quorvex
