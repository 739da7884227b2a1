/*
 * Serves ranking pages for a statistic, either from a given position or around one player. Both
 * handlers check the requested count, collect scores in ranking order and pass them with the
 * position of the first to `Describe`. `Describe` numbers the entries onward from there and adds
 * each player's account data. Positions count from 0.
 */
#include "protocol/SocialRequests.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"

#include <algorithm>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

void RequireCount(int count) {
    Require(count >= 1 && count <= MaxLeaderboardEntries, "A leaderboard gives 1 to 100 entries.");
}

GetLeaderboardResult Describe(Store& store, const std::vector<Score>& scores, int firstPosition,
                              const ProfileConstraints& wanted) {
    // The season's end must have been stored by now, because `value()` throws on an empty
    // optional.
    GetLeaderboardResult result{.NextReset = DateTime::FromUnixMilliseconds(store.Arena.SeasonEnd().value())};
    int position = firstPosition;
    for (const Score& score : scores) {
        const PlayerRow player = store.Players.Get(score.Player);
        result.Leaderboard.push_back({.PlayFabId = player.Id,
                                      .DisplayName = player.DisplayName.value_or(""),
                                      .Position = position++,
                                      .StatValue = score.Value,
                                      .Profile = ProfileOf(store, player, wanted)});
    }
    return result;
}

GetLeaderboardResult GetLeaderboard(Context& context, const GetLeaderboardRequest& request) {
    RequireCount(request.MaxResultsCount);
    Require(request.StartPosition >= 0, "Positions count from 0.");
    const auto scores =
        context.Store.Statistics.Ranking(request.StatisticName, request.StartPosition, request.MaxResultsCount);
    return Describe(context.Store, scores, request.StartPosition, request.ProfileConstraints);
}

/// The player stands in the middle; near either end of the ranking the other side fills the list.
GetLeaderboardResult GetLeaderboardAroundPlayer(Context& context, const GetLeaderboardAroundPlayerRequest& request) {
    RequireCount(request.MaxResultsCount);
    StatisticTable& statistics = context.Store.Statistics;
    const std::string& name = request.StatisticName;
    // An empty id stands for the caller; an id that belongs to nobody leaves `player` empty.
    const auto player = request.PlayFabId.empty() ? context.Caller : context.Store.Players.FindById(request.PlayFabId);
    const std::optional<int> value = player ? statistics.Find(*player, name) : std::nullopt;
    // An unknown player and one without this statistic both get a board without entries, not a
    // refusal.
    if (!value) {
        return Describe(context.Store, {}, 0, {});
    }

    const Score own{*player, *value};
    const int others = request.MaxResultsCount - 1;
    const int position = statistics.PositionOf(name, own);
    // Reserves up to half of the other places for better scores. With 5 entries, `others` is 4:
    // position 10 asks for 2 below, while position 0 has nobody above and asks for 4.
    const std::vector<Score> below = statistics.Below(name, own, others - std::min(position, others / 2));
    // Takes whatever `below` left open, so it has to come second. If only 1 of the 2 wanted scores
    // exists below, 3 are asked for above.
    std::vector<Score> scores = statistics.Above(name, own, others - static_cast<int>(below.size()));
    // Counts back from the player by the scores actually found: position 10 with 2 above starts
    // the list at 8.
    const int firstPosition = position - static_cast<int>(scores.size());
    // `Above` lists the nearest score first, and the board needs the best one first.
    std::ranges::reverse(scores);
    scores.push_back(own);
    scores.insert(scores.end(), below.begin(), below.end());
    return Describe(context.Store, scores, firstPosition, request.ProfileConstraints);
}

} // namespace

void AddLeaderboardRoutes(Routes& routes) {
    routes.AddRequest(GetLeaderboard);
    routes.AddRequest(GetLeaderboardAroundPlayer);
}

} // namespace Quorvex::Server
