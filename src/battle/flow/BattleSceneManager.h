#pragma once

#include "core/framework/SceneSingleton.h"
#include "data/records/AllRewardsData.h"
#include "engine/routines/Task.h"
#include "ships/Battlefield.h"

#include <memory>
#include <vector>

namespace Quorvex {

class BattleFinishPanel;
class Ship;
struct PlayerDataPublic;
struct ShipData;
struct ShipInFleetData;

/// Runs one battle: places the fleets, waits for the ships, counts the time down, decides the winner and ends it.
/// Each kind of battle is a subclass. A screen launches one by filling `BattlePlayerData` and `EnemyData` of
/// `PersistentData`, and then:
///
///     data.GameModeObject = BattleSceneManager::TemplateOf<BattleFleetSceneManager>();
///     data.GameModeObject->InstantiateWorld();
class BattleSceneManager : public SceneSingleton<BattleSceneManager>, public Battlefield {
public:
    /// A side is told by the identity of its record, never by an id.
    using Side = std::shared_ptr<PlayerDataPublic>;
    using ShipList = std::vector<Engine::Ref<Ship>>;

    /// The run's one dormant object of this kind, which the battle scene copies.
    template <std::derived_from<BattleSceneManager> Mode>
    static Mode& TemplateOf() {
        static Engine::Ref<Mode> mode;
        if (!mode) {
            mode = Engine::Object::CreateDormant("BattleMode").Add<Mode>();
        }
        return *mode;
    }

    /// Called on the template: loads the scene in which this kind is fought.
    virtual void InstantiateWorld() {}
    virtual void BeginBattle();
    void RemoveShip(Ship& ship) override;
    virtual void Check_GameOver();
    /// No winner is a draw.
    virtual void GameOver(Side winningPlayer);
    virtual void ReturnToMainScreen();
    /// The record must be one that `Ship::CanAssemble`.
    virtual Ship& SpawnShip(Engine::Vector3 spawnPosition, Engine::Vector3 forward, std::shared_ptr<ShipData> shipData,
                            Side playerData);

    /// During manual flight an enemy becomes the flown ship's target instead.
    void SelectShip(Ship* ship);
    void FindSpawnPoints();
    /// Those of `AllShips` that are not destroyed. It is a copy, so fighters may join while it is walked.
    ShipList LivingShips() const;

    Engine::Bounds Space() const override;
    bool IsFlownByHand(const Ship& ship) const override;
    void ShowSpecialActionMessage(const std::string& message) override;

    /// The local side, then the opponent. An equal time-out goes to the first.
    std::vector<Side> PlayersInGame;
    // Spawned, and not destroyed.
    ShipList PlayerShips;
    ShipList EnemyShips;
    /// The local side's, then the opponent's.
    std::vector<Engine::Ref<Engine::Transform>> SpawnPoints;
    Engine::Ref<Ship> CurrentSelectedShip;
    // The return button shows once both are set.
    bool RewardsGrantedFlag = false;
    bool LoggedInFlag = false;

protected:
    /// `Stored` writes a random height into each entry that has none.
    enum class Heights { Random, Stored };

    void OnCreate() override { MakeCurrent(*this); }
    void OnStart() override;
    virtual Engine::Routine Coroutine_WaitForShipInit();

    // The steps that the kinds put together.
    static void LoadBattleScene();
    static bool IsLocalSide(const Side& side);
    /// Hides the begin button and empties the ship lists.
    void ClearShips();
    /// Spawns the side's first fleet, and appends the side to `PlayersInGame`.
    void SpawnFleet(const Side& side, int spawnPoint, Heights heights);
    /// Null when the build or its hull is missing. `builds` is null for an authored fleet.
    Ship* SpawnEntry(const ShipInFleetData& entry, const PlayerDataPublic* builds, const Side& owner, int spawnPoint,
                     float height);
    static float RandomHeight();
    /// Gives `AllShips` the `BattleID`s 1, 2, 3...
    void NumberShips();
    /// Takes the orbit camera, and starts to wait for the ships.
    void AwaitShips();
    /// The local side against the opponent, from `ClearShips` to `AwaitShips`.
    void PlaceFleets(bool numbered);
    /// `SpawnShip` with a completion of the caller's.
    Ship& CreateShip(Engine::Vector3 position, Engine::Vector3 forward, std::shared_ptr<ShipData> shipData,
                     const Side& owner, std::function<void(Ship&)> onInitialized);
    bool AreShipsInitialized() const;

    /// Stops the countdown, the pause and every ship's attack, and sets `IsGameOver`.
    void StopBattle();
    void StopShips();
    /// Fills and opens the victory or the defeat panel. Call it before the grant, which an offline client applies at
    /// once: the level bar starts from the player's present experience.
    static BattleFinishPanel& ShowResult(bool won, int experience, int coins);
    /// Sends the grant, then calls `MarkRewardsGranted` if the battle is still there.
    Engine::Task<> SendRewards(AllRewardsData rewards);
    // Each sets its flag, and shows the return buttons when the other is set.
    void MarkRewardsGranted();
    void MarkLoggedIn();

    ShipList _destroyedShips;
    int _initializedForBattleCount = 0;

private:
    Engine::Routine Coroutine_BattleTimer();
    Engine::Routine Coroutine_DelayGameover();
    Side FindTimeOutWinner() const;
    Engine::Task<> FinishBattle();
    int CountDestroyedEnemies() const;
    void ShowReturnButtonsWhenDone() const;

    /// The winner of the pending game over; none is a draw.
    Side _gameOverPlayerData;
    bool _gameOverCoroutineStarted = false;
    Engine::RoutineHandle battleTimerCoroutine;
};

} // namespace Quorvex
