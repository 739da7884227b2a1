/*
 * Handles the calls that read balances, add rewards, sell coins and record quests and progress.
 * Those that change the private record load it, change it in memory and save it just before they
 * answer, so a refusal on the way leaves the stored one untouched. UpdateQuests works on the quest
 * record instead and replaces its text whole.
 */
#include "protocol/PlayerFunctions.h"
#include "server/Routes.h"
#include "server/functions/Economy.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>
#include <cmath>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

GetCurrenciesResult GetCurrencies(Context& context, const GetCurrenciesArguments&) {
    PrivateRecord player(context);
    return {.coinValue = player->Coins, .crystalValue = player->Crystals, .energyValue = player->Energy};
}

/// The amounts are the client's word. The cap on energy and the level come from the stored records and the tables.
AddRewardsResult AddRewards(Context& context, const AddRewardsArguments& arguments) {
    // The components arrive as JSON text that holds a list of ids. Parsing them first refuses bad
    // text before any record is read.
    const AllRewardsData grant{.Coins = arguments.coins,
                               .Crystals = arguments.crystals,
                               .Experience = arguments.experience,
                               .Energy = arguments.energy,
                               .ArenaEnergy = arguments.arenaEnergy,
                               .SkipAds = arguments.skipAds,
                               .ShipComponentItems = ReadRecord<std::vector<int>>(arguments.components)};
    PrivateRecord player(context);
    // Grant stores a raised level in the public record by itself, but its changes to this player
    // reach the store only through the Save below.
    const int level = Grant(context, *player, grant);
    if (arguments.updateTime) {
        player->EnergyStartTime = context.Now;
    }
    player.Save();
    return {.crystalValue = player->Crystals,
            .experienceValue = player->Experience,
            .coinValue = player->Coins,
            .energyValue = player->Energy,
            .skipAdsValue = player->SkipAds,
            .battleEnergy = player->BattleEnergy,
            .Level = level};
}

BuyCoinsResult BuyCoins(Context& context, const BuyCoinsArguments& arguments) {
    const std::vector<ShopItemData>& offers = context.Tables.ShopItemsCoins;
    // The id that the client sends is matched with the offer's Tier, not used as a place in the
    // list.
    const auto offer = std::ranges::find(offers, arguments.id, &ShopItemData::Tier);
    Require(offer != offers.end(), "The shop has no such offer.");
    PrivateRecord player(context);
    // The price is rounded up to whole crystals, so a MoneyPrice of 4.5 takes 5. Debit comes first
    // and refuses a player who cannot pay.
    Debit(player->Crystals, static_cast<int>(std::ceil(offer->MoneyPrice)));
    Credit(player->Coins, offer->Value);
    player.Save();
    return {.coinValue = player->Coins, .crystalValue = player->Crystals};
}

UpdateQuestsResult UpdateQuests(Context& context, const UpdateQuestsArguments& arguments) {
    // The parsed value is dropped: reading serves only to refuse text that is too large or is no
    // quest record. The text is then stored as it was sent, without the merge with the old record
    // that StoredRecord::Save makes.
    ReadRecord<PlayerQuestData>(arguments.questData);
    context.Store.UserData.Set(context.Caller, UserDataKey::PlayerQuests, arguments.questData);
    return {.questJson = arguments.questData};
}

/// A full save may have brought the new level already, and a lost call may have left the stored one behind.
IncreaseProgressResult IncreaseProgress(Context& context, const IncreaseProgressArguments& arguments) {
    PrivateRecord player(context);
    // An equal level passes, so a repeated call succeeds: at level 7, both 7 and 9 are accepted
    // and 6 is refused.
    Require(arguments.progress >= player->ProgressLevel, "Progress never falls.");
    player->ProgressLevel = arguments.progress;
    player.Save();
    return {};
}

ProgressBoostResult ProgressBoost(Context& context, const ProgressBoostArguments&) {
    PrivateRecord player(context);
    player->ProgressBoost = true;
    player.Save();
    return {.progressBoost = true};
}

SkipAdsUseResult SkipAdsUse(Context& context, const SkipAdsUseArguments&) {
    PrivateRecord player(context);
    // Debit would refuse at 0 as well, but with its text about currency instead of this one.
    Require(player->SkipAds > 0, NotEnoughSkipAds);
    --player->SkipAds;
    player.Save();
    return {.value = player->SkipAds};
}

} // namespace

void AddProgressRoutes(Routes& routes) {
    routes.AddFunction(GetCurrencies);
    routes.AddFunction(AddRewards);
    routes.AddFunction(BuyCoins);
    routes.AddFunction(UpdateQuests);
    routes.AddFunction(IncreaseProgress);
    routes.AddFunction(ProgressBoost);
    routes.AddFunction(SkipAdsUse);
}

} // namespace Quorvex::Server
