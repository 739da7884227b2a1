// Drawing an arena opponent from the players near the own matchmaking score.

#include "battle/opponents/ArenaFailure.h"
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/World.h"
#include "online/backend/PlayfabManager.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {
namespace {

// The current enemy is left out, so that a refill does not offer the same opponent again at once.
// Without a current enemy, every possible opponent goes in.
void RefillDraw(PersistentData& data) {
    for (const auto& entry : data.PossibleOpponents) {
        if (!data.EnemyData || entry->PlayFabId != data.EnemyData->PlayfabID) {
            data.ArenaOpponentsID.push_back(entry->PlayFabId);
        }
    }
}

/// "Frigate MK1", "Frigate MK2", "Corvette MK1".
void NameBySize(PlayerDataPublic& player, const Catalogue& catalogue) {
    // One counter for each size class; a new entry starts at 0, so its first ship becomes MK1.
    std::map<int, int> counts;
    for (const auto& ship : player.PlayerShips) {
        const ShipData& hull = *catalogue.FindTemplate(ship->TemplateID);
        ship->Name = fmt::format("{} MK{}", Localization::GetText(hull.SizeName), ++counts[hull.SizeClass]);
    }
}

} // namespace

// Draws an id, asks the backend for that player and passes the answer through
// ProcessArenaEnemyPlayerData to `onComplete`. Failures go to `onFail` with one of the
// ArenaFailure texts.
void GameDataManager::InitializeArenaBattle(std::function<void(std::shared_ptr<PlayerDataPublic>)> onComplete,
                                            std::function<void(const std::string&)> onFail, bool skip) {
    PersistentData& data = *PersistentData::Instance;
    if (data.ArenaOpponentsID.empty()) {
        RefillDraw(data);
    }
    // Still empty after the refill: there are no possible opponents, or the current enemy is the
    // only one.
    if (data.ArenaOpponentsID.empty()) {
        onFail(ArenaFailure::NoOpponents);
        return;
    }
    const int index = Engine::Random().Range(0, static_cast<int>(data.ArenaOpponentsID.size()));
    // Copied, because the list may change before the backend answers.
    const std::string id = data.ArenaOpponentsID[index];

    const auto onOpponent = [this, index, onComplete](std::shared_ptr<PlayerDataPublic> opponent) {
        onComplete(ProcessArenaEnemyPlayerData(std::move(opponent), index));
    };
    const auto onRefused = [id, onFail] {
        // A player who has left is refused every time, and as the last one undrawn would block the refill.
        std::erase(PersistentData::Instance->ArenaOpponentsID, id);
        onFail(ArenaFailure::ServerError);
    };
    const PlayerData& player = data.AllPlayerData->PlayerData;
    // Skipping is decided before any balance is looked at. Otherwise battle energy goes first, and
    // crystals count only when there is none; a balance equal to the price is enough.
    if (skip) {
        PlayfabManager::Instance->SkipArenaOpponent(id, onOpponent, onRefused);
    } else if (player.BattleEnergy > 0) {
        PlayfabManager::Instance->InitializeArenaBattle(id, onOpponent, onRefused);
    } else if (player.Crystals >= data.DataHolder.ArenaBattleCrystalPrice) {
        PlayfabManager::Instance->InitializeArenaBattleCrystals(id, onOpponent, onRefused);
    } else {
        onFail(ArenaFailure::NotEnoughCurrency);
    }
}

std::shared_ptr<PlayerDataPublic>
GameDataManager::ProcessArenaEnemyPlayerData(std::shared_ptr<PlayerDataPublic> opponent, int index) {
    std::vector<std::string>& undrawn = PersistentData::Instance->ArenaOpponentsID;
    // The index dates from the draw, so it is checked against the list as it is now.
    if (index < std::ssize(undrawn)) {
        undrawn.erase(undrawn.begin() + index);
    }
    // An opponent without a valid record keeps name and level but gets a weak bot fleet. The ships
    // are named last, since the configurator replaces the whole list.
    if (!opponent->IsValid()) {
        opponent->PlayerShips.clear();
        BotAutomaticConfigurator::GetBotFleetMatchStrength(*opponent, BotStrength::Weak, false);
        NameBySize(*opponent, *this);
    }
    return opponent;
}

} // namespace Quorvex
