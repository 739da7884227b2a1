/*
 * Carries out the developer's cheats on the live singletons of the running game. Winning acts on
 * the battle's ships, research is written to the player's data and saved, and experience and
 * energy go through the backend client. The battle and the client may be absent, in which case
 * those cheats do nothing, but the persistent data must exist.
 */
#include "app/developer/CheatCodes.h"

#include "battle/flow/BattleSceneManager.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "online/backend/PlayfabManager.h"
#include "ships/Ship.h"

namespace Quorvex {

void CheatCodes::WinBattle() {
    if (!BattleSceneManager::Instance) {
        return;
    }
    // A copy, since each ship leaves the list.
    const BattleSceneManager::ShipList enemies = BattleSceneManager::Instance->EnemyShips;
    for (const Engine::Ref<Ship>& ship : enemies) {
        // A ship may have gone since the copy was made, which leaves its reference empty.
        if (ship) {
            ship->DestroyShip();
        }
    }
}

void CheatCodes::IncreaseLevel(int amount) {
    const PersistentData& data = *PersistentData::Instance;
    const auto& thresholds = data.DataHolder.LevelExperience;
    const int level = data.AllPlayerData->PlayerDataPublic->Level;
    if (amount <= 0 || level >= std::ssize(thresholds) || !PlayfabManager::Instance) {
        return;
    }
    // Thresholds are totals, not steps: if the row reached asks for 400 and the player has 250,
    // 150 is granted.
    const int missing = ClampedRow(thresholds, level + amount).Experience - data.AllPlayerData->PlayerData.Experience;
    PlayfabManager::Instance->AddRewards(AllRewardsData{.Experience = missing}, false);
}

void CheatCodes::UnlockAllResearch() {
    PersistentData& data = *PersistentData::Instance;
    PlayerData& player = data.AllPlayerData->PlayerData;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        // Keeps an ID from being listed twice, so a second use of the cheat adds nothing.
        if (std::ranges::count(player.UnlockedResearchID, component.ID) == 0) {
            player.AddResearch(component.ID);
        }
    }
    data.SavePlayerData();
}

void CheatCodes::FillEnergy() {
    constexpr int FullEnergy = 20;
    if (PlayfabManager::Instance) {
        PlayfabManager::Instance->AddEnergy(FullEnergy, FullEnergy, false, {}, true);
    }
}

void CheatCodes::DeleteAllData() {
    PersistentData::Instance->DeletePlayerData();
}

} // namespace Quorvex
