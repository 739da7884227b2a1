/*
 * Makes the opponents of progress battles and stores them as worlds. `InitBotForProgressBattle`
 * puts a fresh bot from `GetBot` into `EnemyData` and has its fleet fitted there;
 * `CreateWorldDatas` repeats this for a run of levels and saves each outcome. Both singletons must
 * exist, and each new opponent replaces the last in `EnemyData`.
 */
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "battle/opponents/ProgressDifficulty.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/AllPlayerData.h"
#include "data/records/WorldLevelData.h"
#include "engine/scene/World.h"

// The operations of the run-long singletons that make opponents.
namespace Quorvex {

void GameDataManager::InitBotForProgressBattle(int progressLevel) {
    PersistentData& run = *PersistentData::Instance;
    const auto difficulty = ProgressDifficulty::For(progressLevel, PrefsManager::GetConsecutiveWins(),
                                                    run.DataHolder.ConsecutiveWinsCounter);
    run.EnemyData = run.GetBot();
    BotAutomaticConfigurator::GetBotFleetMatchStrength(*run.EnemyData, difficulty.Strength, difficulty.Counter);
}

std::shared_ptr<PlayerDataPublic> PersistentData::GetBot() {
    constexpr int NameNumbers = 10000;
    constexpr int LevelWithoutPlayer = 20;
    const GameDataManager& game = *GameDataManager::Instance;
    Base::Random& random = Engine::Random();

    auto bot = std::make_shared<PlayerDataPublic>();
    // Drawn even if a listed name then replaces it; 7 gives Player0007.
    bot->PlayerName = fmt::format("Player{:04}", random.Range(0, NameNumbers));
    if (!game.Usernames.empty()) {
        bot->PlayerName = random.Pick(game.Usernames);
    }
    if (!game.Avatars.empty()) {
        bot->AvatarID = random.Pick(game.Avatars).AvatarID;
    }
    if (!game.Flags.empty()) {
        bot->CountryCode = random.Pick(game.Flags).CountryCode;
    }
    bot->Level = AllPlayerData ? AllPlayerData->PlayerDataPublic->Level : LevelWithoutPlayer;
    return bot;
}

// Needs a loaded player. From progress level 12 it makes the worlds 12 to 21, and afterwards
// `EnemyData` and `WorldLevelData` still hold the last one.
void PersistentData::CreateWorldDatas() {
    constexpr int LevelsAhead = 10;
    const int first = AllPlayerData->PlayerData.ProgressLevel;
    for (int level = first; level < first + LevelsAhead; ++level) {
        GameDataManager::Instance->InitBotForProgressBattle(level);
        // Removes the country that `GetBot` may have drawn, so it has to follow the call above and
        // precede the save.
        EnemyData->CountryCode.clear();
        WorldLevelData = std::make_shared<Quorvex::WorldLevelData>();
        WorldLevelData->PlayerDataPublic = EnemyData;
        WorldLevelData->WorldID = fmt::format("World{}", level);
        SaveWorldLevelData(WorldLevelData->WorldID);
    }
}

} // namespace Quorvex
