/*
 * Handles the calls that add, sell, spend and time a player's energy. Each handler loads the
 * private record, changes it in memory and saves it, with its checks ahead of the save so that a
 * refusal leaves the stored record as it was. EnergyStartTime is shared with the catch-up in the
 * timer routes, which counts the points gained from that stamp, so moving it here restarts the
 * interval there.
 */
#include "protocol/EnergyFunctions.h"
#include "server/Routes.h"
#include "server/functions/Economy.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>
#include <cmath>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// The energy store has two offers: one battle's worth at a fixed price, and any amount at a price for each point.
bool IsEnergyOffer(const DataHolder& tables, int energy, int price) {
    const bool isOneBattle = energy == tables.EnergyForOneBattle && price == tables.OneBattleEnergyCrystalPrice;
    // The price is rounded down to whole crystals: with a factor of 0.5, 5 points cost 2.
    const double refillPrice = std::floor(tables.EnergyToCrystalPriceFactor * static_cast<float>(energy));
    return isOneBattle || price == refillPrice;
}

/// The game's own timer says when a point is due. It carries the seconds left over from a catch-up, so its first
/// interval is rightly shorter than a whole one.
AddEnergyResult AddEnergy(Context& context, const AddEnergyArguments& arguments) {
    const double cap = arguments.maxEnergy;
    // Converting a double that does not fit into an int is undefined, so the range is tested
    // before the cast below. A NaN fails the comparison and is refused too.
    Require(cap >= 0 && cap <= std::numeric_limits<int>::max(), "The maximum energy is out of range.");
    PrivateRecord player(context);
    CreditEnergy(*player, arguments.e, static_cast<int>(cap));
    if (arguments.updateTime) {
        player->EnergyStartTime = context.Now;
    }
    player.Save();
    return {.energy = player->Energy, .time = player->EnergyStartTime};
}

RefillEnergyResult RefillEnergy(Context& context, const RefillEnergyArguments& arguments) {
    // The price is matched with an offer here, so a plain Debit is enough below.
    Require(IsEnergyOffer(context.Tables, arguments.energy, arguments.price), "The price is wrong.");
    PrivateRecord player(context);
    Debit(player->Crystals, arguments.price);
    CreditEnergy(*player, arguments.energy, player->MaxEnergy);
    player.Save();
    return {.crystals = player->Crystals, .energy = player->Energy};
}

SpendEnergyResult SpendEnergy(Context& context, const SpendEnergyArguments& arguments) {
    PrivateRecord player(context);
    // Read before the charge, which would make a full store look as if it had been filling. With a
    // maximum of 50, spending from 50 starts a new interval, while spending from 30 leaves the
    // running one alone.
    const bool wasFull = player->Energy >= player->MaxEnergy;
    // Energy itself is the balance here, and the price is counted in points of it.
    Charge(player->Energy, arguments.price, context.Tables.EnergyForOneBattle);
    if (wasFull) {
        player->EnergyStartTime = context.Now;
    }
    player.Save();
    return {.energy = player->Energy, .updateTime = wasFull, .time = player->EnergyStartTime};
}

EmptyResult UpdateEnergyTime(Context& context, const UpdateEnergyTimeArguments& arguments) {
    PrivateRecord player(context);
    // Takes the time that the client sends, where the other handlers stamp context.Now.
    player->EnergyStartTime = arguments.time;
    player.Save();
    return {};
}

SetEnergyRewardedVideoResult SetEnergyRewardedVideo(Context& context,
                                                    const SetEnergyRewardedVideoArguments& arguments) {
    Require(arguments.videoCount >= 0, "A count cannot be negative.");
    PrivateRecord player(context);
    player->EnergyRewardedVideoCount = arguments.videoCount;
    if (arguments.timeUpdate) {
        // The stamp moves only on request, so a change of the count alone does not disturb the day
        // that it belongs to.
        player->EnergyRewardedVideoTime = context.Now;
    }
    player.Save();
    return {.videoCount = player->EnergyRewardedVideoCount, .time = player->EnergyRewardedVideoTime};
}

WatchEnergyRewardedVideoResult WatchEnergyRewardedVideo(Context& context,
                                                        const WatchEnergyRewardedVideoArguments& arguments) {
    PrivateRecord player(context);
    // The stamp is about to move into today, which would hide that today's videos are still owed.
    if (player->EnergyRewardedVideoTime < context.Now.Date()) {
        player->EnergyRewardedVideoCount = context.Tables.RewardedAdEnergyTotalCount;
    }
    // The count holds the videos still left, and Debit refuses at 0. With a daily total of 3, the
    // first video of a new day resets the count to 3 and leaves 2.
    Debit(player->EnergyRewardedVideoCount, 1);
    CreditEnergy(*player, arguments.energy, player->MaxEnergy);
    player->EnergyRewardedVideoTime = context.Now;
    player.Save();
    return {.energy = player->Energy, .videoCount = player->EnergyRewardedVideoCount, .time = context.Now};
}

MaxEnergyIncreaseResult MaxEnergyIncrease(Context& context, const MaxEnergyIncreaseArguments& arguments) {
    // The offer is found by its energy value alone, so only an increase that the tables list
    // reaches the Credit below.
    Require(std::ranges::count(context.Tables.MaxEnergyBoostData, arguments.value,
                               &MaxEnergyBoostItemData::EnergyValue) > 0,
            "The shop has no such offer.");
    PrivateRecord player(context);
    Credit(player->MaxEnergy, arguments.value);
    player.Save();
    return {.maxEnergy = player->MaxEnergy};
}

} // namespace

void AddEnergyRoutes(Routes& routes) {
    routes.AddFunction(AddEnergy);
    routes.AddFunction(RefillEnergy);
    routes.AddFunction(SpendEnergy);
    routes.AddFunction(UpdateEnergyTime);
    routes.AddFunction(SetEnergyRewardedVideo);
    routes.AddFunction(WatchEnergyRewardedVideo);
    routes.AddFunction(MaxEnergyIncrease);
}

} // namespace Quorvex::Server
