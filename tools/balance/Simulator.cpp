/*
 * Runs the game's own battles step by step and tells how each ended. Fight and FightMission save
 * the player, put both sides and the mode into the shared PersistentData and hand over to Play,
 * which begins the battle, steps the game to its end and returns to an empty scene. Each gives
 * Play a test for victory that compares progress with what it was before, so the test makes sense
 * only once the rewards are in.
 */
#include "tools/balance/Simulator.h"

#include "battle/hud/CanvasBattleScene.h"
#include "battle/modes/BattleFleetSceneManager.h"
#include "battle/modes/BattleMissionSceneManager.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/JournyData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "online/backend/PlayfabManager.h"
#include "ships/Ship.h"
#include "tools/drive/Veteran.h"

namespace Quorvex::Balance {
namespace {

constexpr const char* EmptyScene = "BetweenBattles";

AppOptions OptionsFor(const std::string& folder, std::uint64_t seed) {
    AppOptions options;
    options.DataFolder = folder;
    options.ConfigurationFolder = folder;
    options.Seed = seed;
    return options;
}

// Fighters and empty pointers do not count, so a side with nothing but fighters in flight has no
// ships left.
bool HasShipsLeft(const BattleSceneManager::ShipList& side) {
    return std::ranges::any_of(side, [](const auto& ship) { return ship && !ship->IsFighter(); });
}

} // namespace

Simulator::Simulator(std::uint64_t seed, int framesPerSecond) : _game(OptionsFor(_folder.Path(), seed)), _seeds(seed) {
    _game.SetFrameRate(framesPerSecond);
    Drive::BecomeVeteran(_game, {});
    Engine::Scenes::Get().Register(EmptyScene, [] {});
    Engine::Scenes::Get().LoadNow(EmptyScene);
    // The step of the game over, for a length that does not depend on the frame rate.
    Engine::World::Current().AddSystem(Engine::Phase::StepEnd, [this] {
        const auto& battle = BattleSceneManager::Instance;
        // Notes only the first step at which the battle is over; Play clears the time for the next
        // one.
        if (battle && battle->IsGameOver && !_endedAt) {
            _endedAt = Engine::Time::StepNow();
        }
    });
}

void Simulator::NewPlayer() {
    PersistentData::Instance->CreatePlayerData();
    PlayfabManager::Instance->ConfigureAllTimersLocal(true);
    // The wins in a row are held in two places, and a new player starts both at 0. The second is
    // what the studies use to work out an opponent's strength.
    GameDataManager::Instance->ConsecutiveWins = 0;
    PrefsManager::SetConsecutiveWins(0);
}

void Simulator::Save() {
    PersistentData::Instance->SavePlayerData();
    Drive::WaitForLogin(_game);
}

Outcome Simulator::Fight(Side own, Side enemy) {
    Save();
    PersistentData& data = *PersistentData::Instance;
    const int progress = data.AllPlayerData->PlayerData.ProgressLevel;
    data.BattlePlayerData = std::move(own);
    data.EnemyData = std::move(enemy);
    // A mission leaves its world here, so a progress battle has to clear it.
    data.ActiveWorldLevelData = nullptr;
    data.GameModeObject = BattleSceneManager::TemplateOf<BattleFleetSceneManager>();
    return Play([&] { return data.AllPlayerData->PlayerData.ProgressLevel > progress; });
}

Outcome Simulator::FightMission(const std::shared_ptr<const JournyData>& journey,
                                const std::shared_ptr<const MissionData>& mission) {
    Save();
    PersistentData& data = *PersistentData::Instance;
    // A journey with no saved entry counts as 0, so its first completed element is already a rise.
    // The entry is looked up on each call, since the battle may add it.
    const auto completed = [&] {
        const auto& saved = data.AllPlayerData->JourneySaveDatas;
        const auto progress = std::ranges::find(saved, journey->Name, &JourneySaveData::JourneyName);
        return progress == saved.end() ? 0 : progress->ElementsCompleted;
    };
    const int before = completed();
    data.BattlePlayerData = data.AllPlayerData->PlayerDataPublic;
    data.EnemyData = mission->WorldData->PlayerDataPublic;
    data.ActiveWorldLevelData = mission->WorldData;
    auto& mode = BattleSceneManager::TemplateOf<BattleMissionSceneManager>();
    // The mode has to know its journey and mission before Play instantiates the world from it.
    mode.JournyData = journey;
    mode.MissionData = mission;
    data.GameModeObject = mode;
    return Play([&] { return completed() > before; });
}

Outcome Simulator::Play(const std::function<bool()>& won) {
    PersistentData& data = *PersistentData::Instance;
    data.GameModeObject->InstantiateWorld();

    // References to the shared instances, which may still be null here; the wait below tests for
    // the battle before using it.
    const auto& overlay = CanvasBattleScene::Instance;
    const auto& battle = BattleSceneManager::Instance;
    _game.WaitUntil([&] { return battle && !battle->PlayerShips.empty() && overlay->BattleButton->IsActiveSelf(); },
                    "the begin button");
    overlay->Button_BeginBattle();
    const float begun = Engine::Time::StepNow();
    _endedAt.reset();
    while (!battle->IsGameOver) {
        _game.Step();
    }
    // The end of the battle is not enough, since victory is read from records that the rewards
    // bring up to date.
    _game.WaitUntil([&] { return battle->RewardsGrantedFlag && battle->LoggedInFlag; }, "the rewards");
    // Read while the battle scene is still loaded. Ships left on both sides mean that time ran
    // out. A battle begun at 12 s and over at 57 s lasted 45 s, however long the rewards took.
    const Outcome outcome{.Won = won(),
                          .TimedOut = HasShipsLeft(battle->PlayerShips) && HasShipsLeft(battle->EnemyShips),
                          .Seconds = _endedAt.value_or(Engine::Time::StepNow()) - begun};
    Engine::Scenes::Get().LoadNow(EmptyScene);
    Drive::WaitForLogin(_game);
    // Ships fly on after the end, and the frames until the rewards are in take a number of steps that depends on the
    // frame rate. What comes next starts afresh, so that the frame rate changes no later battle either.
    Engine::Random() = Base::Random(_seeds.Bits());
    return outcome;
}

} // namespace Quorvex::Balance
