#include "tools/balance/Simulator.h"

#include "battle/hud/CanvasBattleScene.h"
#include "battle/modes/BattleFleetSceneManager.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/scene/Scenes.h"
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

bool HasShipsLeft(const BattleSceneManager::ShipList& side) {
    return std::ranges::any_of(side, [](const auto& ship) { return ship && !ship->IsFighter(); });
}

} // namespace

Simulator::Simulator(std::uint64_t seed, int framesPerSecond)
    : _game(OptionsFor(_folder.Path(), seed)), _framesPerSecond(framesPerSecond) {
    _game.SetFrameRate(framesPerSecond);
    Drive::BecomeVeteran(_game, {});
    Engine::Scenes::Get().Register(EmptyScene, [] {});
    Engine::Scenes::Get().LoadNow(EmptyScene);
}

void Simulator::NewPlayer() {
    PersistentData::Instance->CreatePlayerData();
    PlayfabManager::Instance->ConfigureAllTimersLocal(true);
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
    data.ActiveWorldLevelData = nullptr;
    data.GameModeObject = BattleSceneManager::TemplateOf<BattleFleetSceneManager>();
    data.GameModeObject->InstantiateWorld();

    const auto& overlay = CanvasBattleScene::Instance;
    const auto& battle = BattleSceneManager::Instance;
    _game.WaitUntil([&] { return battle && !battle->PlayerShips.empty() && overlay->BattleButton->IsActiveSelf(); },
                    "the begin button");
    overlay->Button_BeginBattle();
    int frames = 0;
    for (; !battle->IsGameOver; ++frames) {
        _game.Step();
    }
    const Outcome outcome{.Won = data.AllPlayerData->PlayerData.ProgressLevel > progress,
                          .TimedOut = HasShipsLeft(battle->PlayerShips) && HasShipsLeft(battle->EnemyShips),
                          .Seconds = static_cast<float>(frames) / static_cast<float>(_framesPerSecond)};

    _game.WaitUntil([&] { return battle->RewardsGrantedFlag && battle->LoggedInFlag; }, "the rewards");
    Engine::Scenes::Get().LoadNow(EmptyScene);
    Drive::WaitForLogin(_game);
    return outcome;
}

} // namespace Quorvex::Balance
