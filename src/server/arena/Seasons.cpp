/*
 * Closes an arena season and pays its prizes. `TurnSeasonIfDue` stores the winners' positions,
 * resets the scores and sets the next end; `PaySeasonPrizes` later turns a player's stored
 * positions into rewards. Between the two, the arena table holds what is owed. Payment and removal
 * of the prizes form one database step, so both happen or neither does.
 */
#include "server/arena/Seasons.h"

#include "base/Log.h"
#include "server/functions/Economy.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr int DaysPerWeek = 7;
constexpr int Monday = 1;

DateTime NextMonday(DateTime now) {
    const int daysSinceMonday = (now.DayOfWeek() - Monday + DaysPerWeek) % DaysPerWeek;
    // Always lies ahead: a Monday gives 0 days since Monday and so adds 7, while a Sunday gives 6
    // and adds 1.
    return now.Date().AddDays(DaysPerWeek - daysSinceMonday);
}

void NoteWinners(Store& store) {
    int position = 0;
    for (const Score& score : store.Statistics.Ranking(Statistic::ArenaScore, 0, SeasonRewardLastRanks.back())) {
        if (score.Value > 0 && !store.Players.Get(score.Player).IsHouse) {
            store.Arena.AddPrize(score.Player, position);
        }
        // Also counts those who get no prize, so a house opponent in first place leaves the next
        // player at position 1.
        ++position;
    }
}

AllRewardsData PrizesFor(const DataHolder& tables, const std::vector<int>& positions) {
    RewardList rewards;
    for (const int position : positions) {
        // Finds the first row whose last rank reaches this one. If the last ranks were 1, 3 and
        // 10, position 3 would be rank 4 and fall in row 2.
        const auto row = std::ranges::lower_bound(SeasonRewardLastRanks, position + 1) - SeasonRewardLastRanks.begin();
        if (row < std::ssize(tables.ArenaSeasonRewards)) {
            std::ranges::copy(tables.ArenaSeasonRewards[row].Rewards, std::back_inserter(rewards));
        }
    }
    return BundleRewards(rewards);
}

} // namespace

void TurnSeasonIfDue(Context& context) {
    const std::optional<Timestamp> end = context.Store.Arena.SeasonEnd();
    // A database without a stored end counts as due, which gives it its first season.
    if (end && context.Now.UnixMilliseconds() < *end) {
        return;
    }
    // Must precede the reset, which clears the scores that decide the positions.
    NoteWinners(context.Store);
    context.Store.Statistics.Reset(Statistic::ArenaScore);
    // Reckoned from now and not from the old end, so one turn suffices after several missed weeks.
    context.Store.Arena.SetSeasonEnd(NextMonday(context.Now).UnixMilliseconds());
}

void PaySeasonPrizes(Context context, PlayerKey player) {
    const std::vector<int> positions = context.Store.Arena.Prizes(player);
    if (positions.empty()) {
        return;
    }
    // `context` is a copy, so the caller's own context keeps its player.
    context.Caller = player;
    context.Store.Database.BeginStep();
    try {
        PrivateRecord record(context);
        Grant(context, *record, PrizesFor(context.Tables, positions));
        record.Save();
        context.Store.Arena.RemovePrizes(player);
        context.Store.Database.KeepStep();
    } catch (const Refusal& refusal) {
        // A prize that cannot be paid must not keep its winner from logging in.
        context.Store.Database.UndoStep();
        Base::Log::Warning("A season prize has to wait: {}", refusal.what());
    }
}

} // namespace Quorvex::Server
