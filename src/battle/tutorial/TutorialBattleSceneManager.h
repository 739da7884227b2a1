#pragma once

#include "battle/flow/BattleSceneManager.h"
#include "data/records/FleetConfigurationData.h"
#include "data/records/PlayerShipData.h"

namespace Quorvex {

class DialogSystem;

/// Marks the tutorial's scene.
class TutorialBattleScene : public Engine::Component {};

/// The new player's first battle, which cannot be won: a weakened fleet against an invincible one, between two
/// dialogs. Both sides are bots, so all ships are in `EnemyShips`; the player's is `PlayersInGame[0]`.
class TutorialBattleSceneManager : public BattleSceneManager {
public:
    void InstantiateWorld() override {}
    void RemoveShip(Ship& ship) override;
    void GameOver(Side winningPlayer) override;
    Ship& SpawnShip(Engine::Vector3 spawnPosition, Engine::Vector3 forward, std::shared_ptr<ShipData> shipData,
                    Side playerData) override;

    /// Starts the fight, which has no time limit.
    void Attack();
    /// For the end of the last dialog. The home screen opens once the battle is over too.
    void LoadShipScene();

    // Set by the scene.
    std::vector<PlayerShipDataHolder> _TutorialShips;
    FleetConfigurationDataHolder playerFleet;
    FleetConfigurationDataHolder enemyFleet;
    Engine::Ref<DialogSystem> _InitialDialog;
    Engine::Ref<DialogSystem> _EndingDialog;

private:
    void OnStart() override;
    Engine::Routine Coroutine_WaitForShipInit() override;
    ShipList SpawnBotFleet(const FleetConfigurationData& fleet);
    void PaintSides();
    void OnShipEntered(Ship& ship);
    void BeginEndingDialog();

    bool _endingDialogBegun = false;
    bool _endingDialogFinished = false;
};

} // namespace Quorvex
