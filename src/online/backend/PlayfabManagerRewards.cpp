// Currencies, rewards, quests, progress and boosts.

#include "online/backend/BackendCall.h"

#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/RecordBounds.h"
#include "progression/tutorial/HighlightsManager.h"
#include "protocol/PlayerFunctions.h"

namespace Quorvex {

using namespace Protocol;

namespace {

// Grants rewards, buys coins and exchanges quests, progress and boosts with the backend. The
// player's records change only once an answer has arrived, and onSuccess is notified after that,
// so a callback finds the new values. Granting rewards takes the longest path: boost the amounts,
// drop components already researched, send the rest, take over the totals and unlock what was
// sent. The balances in an answer are totals and replace the local ones.
void Boost(AllRewardsData& rewards, float percent) {
    // A percent of 50 gives a factor of 1.5, and 15 coins become 22 because the cast drops the
    // fraction. Skipped ads, arena energy and components are not boosted.
    const float factor = 1.0f + percent / 100.0f;
    for (int* amount : {&rewards.Coins, &rewards.Crystals, &rewards.Experience, &rewards.Energy}) {
        *amount = static_cast<int>(static_cast<float>(*amount) * factor);
    }
}

AddRewardsArguments GrantOf(const AllRewardsData& rewards, const std::vector<int>& components, bool updateTime,
                            const PlayerData& player, const DataHolder& tables) {
    // The amounts must already be boosted, because the level is looked up for the experience the
    // player will have afterwards: 900 owned and 200 granted ask for the level at 1100.
    return {.coins = rewards.Coins,
            .crystals = rewards.Crystals,
            .experience = rewards.Experience,
            .skipAds = rewards.SkipAds,
            .energy = rewards.Energy,
            .arenaEnergy = rewards.ArenaEnergy,
            .arenaEnergyMax = tables.BattleEnergy,
            .components = Base::ToJsonText(components),
            .maxEnergy = player.MaxEnergy,
            .updateTime = updateTime,
            .playerLevel = tables.LevelFor(AddBounded(player.Experience, rewards.Experience))};
}

// Overwrites instead of adding, so the reward must not be added to the player anywhere else, or it
// would count twice until the next answer.
void TakeTotals(PlayerData& player, const AddRewardsResult& totals) {
    player.SetCoins(totals.coinValue);
    player.SetCrystals(totals.crystalValue);
    player.SetExperience(totals.experienceValue);
    player.SetEnergy(totals.energyValue);
    player.SkipAds = totals.skipAdsValue;
    player.BattleEnergy = totals.battleEnergy;
}

// The research is recorded even if no component has this id; only the highlights need the
// component's name and category.
void Unlock(PlayerData& player, int componentID) {
    player.AddResearch(componentID);
    if (const ShipComponentData* component = GameDataManager::Instance->FindComponent(componentID)) {
        HighlightsManager::Instance->Activate(component->Name);
        HighlightsManager::Instance->Activate(component->CategoryName);
    }
}

} // namespace

Engine::Task<> PlayfabManager::AddRewards(std::shared_ptr<AllRewardsData> allRewardsData, bool updateTime,
                                          Action onSuccess, Action) {
    BackendCall call(*this, "AddRewards", Overlay::Normal);
    // The boost flag and the research list are read after the turn has come, as calls ahead of
    // this one may still change them.
    if (!co_await call.Turn()) {
        co_return;
    }
    if (Player().ProgressBoost) {
        // Writes into the object shared with the caller, who then sees the boosted amounts.
        Boost(*allRewardsData, Tables().ProgressBoost);
    }
    // A copy, so that filtering leaves the caller's list alone. With 4 and 7 in the reward and 4
    // already researched, only 7 is sent and later unlocked.
    std::vector<int> components = allRewardsData->ShipComponentItems;
    std::erase_if(components, [](int id) { return Player().HasResearch(id); });

    if (const auto totals =
            co_await call.Execute(GrantOf(*allRewardsData, components, updateTime, Player(), Tables()))) {
        TakeTotals(Player(), *totals);
        for (const int id : components) {
            Unlock(Player(), id);
        }
        Notify(onSuccess);
    }
}

// Moves the value into shared ownership and passes on the task of the overload above, so both
// kinds of caller take the same path.
Engine::Task<> PlayfabManager::AddRewards(AllRewardsData allRewardsData, bool updateTime, Action onSuccess,
                                          Action onFailed) {
    return AddRewards(std::make_shared<AllRewardsData>(std::move(allRewardsData)), updateTime, std::move(onSuccess),
                      std::move(onFailed));
}

Engine::Task<> PlayfabManager::GetCurrencies(Action onSuccess, Action) {
    BackendCall call(*this, "GetCurrencies", Overlay::None);
    if (const auto result = co_await call.Execute(GetCurrenciesArguments{})) {
        Player().SetCoins(result->coinValue);
        Player().SetCrystals(result->crystalValue);
        Player().SetEnergy(result->energyValue);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::BuyCoins(int id, Action onSuccess, Action onFail) {
    BackendCall call(*this, "BuyCoins", Overlay::Normal);
    if (const auto result = co_await call.Execute(BuyCoinsArguments{.id = id}, onFail)) {
        Player().SetCoins(result->coinValue);
        Player().SetCrystals(result->crystalValue);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::UpdateQuests(std::shared_ptr<PlayerQuestData> questData, Action onSuccess,
                                            Action onFail) {
    BackendCall call(*this, "UpdateQuests", Overlay::Normal);
    // Waiting comes before the quests are turned into text, so that progress made in the meantime
    // is still sent.
    co_await call.Turn();
    // Kept until the answer is there, to tell whether the quests have changed since.
    const UpdateQuestsArguments sent{.questData = Base::ToJsonText(*questData)};
    const auto result = co_await call.Execute(sent, onFail);
    if (!result) {
        co_return;
    }
    // An answer that cannot be read leaves the local quests alone and does not count as success.
    if (auto stored = call.Read<PlayerQuestData>(result->questJson)) {
        // What has changed meanwhile is newer than the answer, and goes out with the next save.
        if (Base::ToJsonText(*questData) == sent.questData) {
            *questData = *std::move(stored);
        }
        Notify(onSuccess);
    }
}

// Changes no local record; the answer only decides whether onSuccess is notified.
Engine::Task<> PlayfabManager::IncreaseProgress(int progress, Action onSuccess, Action onFail) {
    BackendCall call(*this, "IncreaseProgress", Overlay::None);
    if (co_await call.Execute(IncreaseProgressArguments{.progress = progress}, onFail)) {
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::ProgressBoost(Action onSuccess, Action) {
    BackendCall call(*this, "ProgressBoost", Overlay::Normal);
    if (const auto result = co_await call.Execute(ProgressBoostArguments{})) {
        // AddRewards reads this flag, so rewards granted from here on are boosted.
        Player().ProgressBoost = result->progressBoost;
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::SkipAdsUse(Action onSuccess, TextCallback onFail) {
    BackendCall call(*this, "SkipAdsUse", Overlay::None);
    // Holds onFail by reference, which works because the parameter lives in the coroutine's frame
    // until the call below has finished.
    const auto onRefused = [&onFail](const SkipAdsUseResult& result) { Notify(onFail, result.error); };
    if (co_await call.Execute(SkipAdsUseArguments{}, onRefused)) {
        Notify(onSuccess);
    }
}

} // namespace Quorvex
