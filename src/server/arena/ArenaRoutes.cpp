/*
 * Opens arena battles and books their scores. A battle is paid for with energy or crystals, or
 * reached by skipping an unfought opponent; each way ends in `OpenBattle`, which stores a pass for
 * the caller and returns the opponent's record. `GrantArenaScore` then needs that pass and accepts
 * one change for each side, and only in pairs that a victory or a defeat produces. The pass holds
 * what has been granted so far, with 0 for nothing yet.
 */
#include "protocol/ArenaFunctions.h"
#include "server/Routes.h"
#include "server/functions/Economy.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// What one battle does to the two scores.
struct ScoreChanges {
    int Opponent = 0;
    int Own = 0;
};

// No change here may be 0, because a 0 in the pass means that this side's score is still to be
// granted.
constexpr ScoreChanges Victory{.Opponent = -1, .Own = 8};
constexpr ScoreChanges Defeat{.Opponent = 3, .Own = -3};

/// An opponent who has no record, such as a house opponent, comes without ships; the client generates a fleet.
PlayerDataPublic OpponentRecord(Context& context, const PlayerRow& opponent) {
    Store& store = context.Store;
    // Built from the account's own rows, with level 1 when none is stored. A public record
    // replaces all of it, after which level, id and name are set again.
    PlayerDataPublic record{.CountryCode = opponent.Country.value_or(""),
                            .AvatarID = opponent.Avatar.value_or(""),
                            .Level = store.Statistics.Find(opponent.Key, StatisticsClass::Level).value_or(1)};
    if (PublicRecord::Exists(store, opponent.Key)) {
        record = *PublicRecord(store, opponent.Key);
    }
    // The level is the opponent's own word, and the caller's game looks it up in the tables.
    record.Level = std::max(1, std::min(record.Level, static_cast<int>(context.Tables.LevelExperience.size())));
    // Id and name come from the account even when a record was found; the record's name serves
    // only when the account has none.
    record.PlayfabID = opponent.Id;
    record.PlayerName = opponent.DisplayName.value_or(record.PlayerName);
    return record;
}

/// Gives the caller a pass for this opponent, and returns the opponent's record as JSON text.
std::string OpenBattle(Context& context, std::string_view opponentId) {
    const PlayerKey opponent = Required(context.Store.Players.FindById(opponentId), "There is no such opponent.");
    Require(opponent != context.Caller, "You cannot fight yourself.");
    // The pass names this one opponent, and `GrantArenaScore` later accepts no other player beside
    // the caller.
    context.Store.Arena.OpenPass(context.Caller, opponent);
    return Base::ToJsonText(OpponentRecord(context, context.Store.Players.Get(opponent)));
}

InitializeArenaBattleResult InitializeArenaBattle(Context& context, const InitializeArenaBattleArguments& arguments) {
    PrivateRecord player(context);
    Debit(player->BattleEnergy, 1);
    player.Save();
    return {.data = OpenBattle(context, arguments.playFabId), .battleEnergy = player->BattleEnergy};
}

InitializeArenaBattleCrystalsResult
InitializeArenaBattleCrystals(Context& context, const InitializeArenaBattleCrystalsArguments& arguments) {
    PrivateRecord player(context);
    // The client sends the price it showed, and the table's price is passed along with it.
    Charge(player->Crystals, arguments.price, context.Tables.ArenaBattleCrystalPrice);
    player.Save();
    return {.data = OpenBattle(context, arguments.playFabId), .crystals = player->Crystals};
}

SkipArenaOpponentResult SkipArenaOpponent(Context& context, const SkipArenaOpponentArguments& arguments) {
    // Otherwise a skip would be a cheaper way into a battle.
    const std::optional<ArenaPass> pass = context.Store.Arena.FindPass(context.Caller);
    // Once either score has been granted the battle counts as fought, and its pass no longer
    // entitles the caller to a skip.
    Require(pass && pass->OpponentChange == 0 && pass->OwnChange == 0, "There is no opponent to skip.");
    PrivateRecord player(context);
    Debit(player->Crystals, context.Tables.SkipFleetOpponentPrice);
    player.Save();
    return {.data = OpenBattle(context, arguments.playFabId), .crystals = player->Crystals};
}

// A side still at 0 fits either outcome. With 8 for the caller and 0 for the opponent the pass
// agrees with `Victory` alone; adding 3 for the opponent would then agree with neither.
bool Agrees(const ArenaPass& pass, ScoreChanges changes) {
    return (pass.OpponentChange == 0 || pass.OpponentChange == changes.Opponent) &&
           (pass.OwnChange == 0 || pass.OwnChange == changes.Own);
}

int ChangeScore(StatisticTable& statistics, PlayerKey player, std::string_view name, int change) {
    // Summed in 64 bits so that a score near the top of `int` cannot overflow before the clamp. A
    // missing score counts as 0, and a score of 2 changed by -3 becomes 0.
    const std::int64_t sum = std::int64_t{statistics.Find(player, name).value_or(0)} + change;
    const auto score = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    statistics.Set(player, name, score);
    return score;
}

GrantArenaScoreResult GrantArenaScore(Context& context, const GrantArenaScoreArguments& arguments) {
    Store& store = context.Store;
    ArenaPass pass = Required(store.Arena.FindPass(context.Caller), "No arena battle is open.");
    // An opponent who left during the battle is absent on both sides of the comparison.
    const std::optional<PlayerKey> player = store.Players.FindById(arguments.playFabId);
    Require(player == context.Caller || player == pass.Opponent, "This player is not in the battle.");

    // A reference into the local pass, so assigning to it changes what `Agrees` tests and what
    // `RecordChanges` stores.
    int& change = player == context.Caller ? pass.OwnChange : pass.OpponentChange;
    // Has to come before the assignment, which overwrites the value that shows an earlier grant.
    Require(change == 0, "This score has been granted already.");
    change = arguments.value;
    // 0 is refused by itself, since `Agrees` would take it for a side not yet granted.
    Require(change != 0 && (Agrees(pass, Victory) || Agrees(pass, Defeat)), "No battle gives this score.");
    store.Arena.RecordChanges(context.Caller, pass);
    // The change for an opponent who has left is recorded in the pass, but there is no score to
    // alter.
    if (!player) {
        return {};
    }
    // Both scores move by the same change; the answer carries the second one.
    ChangeScore(store.Statistics, *player, Statistic::ArenaScoreMatchmaking, change);
    return {.arenaScore = ChangeScore(store.Statistics, *player, Statistic::ArenaScore, change)};
}

ResetBattleEnergyResult ResetBattleEnergy(Context& context, const ResetBattleEnergyArguments&) {
    PrivateRecord player(context);
    // Compares with today's midnight: energy given at 23:59 yesterday allows a reset at 00:00,
    // while energy given at 00:00 today does not.
    Require(player->BattleEnergyTime < context.Now.Date(), "Today's battle energy has been given.");
    // Sets the full amount and does not add to it, so unused energy is not carried over.
    player->BattleEnergy = context.Tables.BattleEnergy;
    player->BattleEnergyTime = context.Now;
    player.Save();
    return {.serverTime = context.Now};
}

} // namespace

void AddArenaRoutes(Routes& routes) {
    routes.AddFunction(InitializeArenaBattle);
    routes.AddFunction(InitializeArenaBattleCrystals);
    routes.AddFunction(SkipArenaOpponent);
    routes.AddFunction(GrantArenaScore);
    routes.AddFunction(ResetBattleEnergy);
}

} // namespace Quorvex::Server
