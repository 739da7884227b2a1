// Reading the ranked lists. Nothing is cached.

#include "online/backend/BackendCall.h"

#include "protocol/SocialRequests.h"

namespace Quorvex {

using namespace Protocol;

namespace {

// The most rows asked for when reading the neighbourhood of the player's matchmaking score.
constexpr int OpponentBandSize = 30;
constexpr ProfileConstraints RowProfile{
    .ShowAvatarUrl = true, .ShowDisplayName = true, .ShowLocations = true, .ShowStatistics = true};

// Both arguments are taken by value because the coroutine can still be waiting for its answer
// after the calling method has returned. `onSuccess` runs only when a list has come back.
template <Request T>
Engine::Task<> ReadList(PlayfabManager& client, T request, PlayfabManager::LeaderboardCallback onSuccess) {
    BackendCall call(client);
    if (const auto list = co_await call.Send(std::move(request))) {
        Notify(onSuccess, *list);
    }
}

// Sets no `PlayFabId`, which PlayFab takes to mean the logged-in player. With a count of 1 the
// list is just that player's own row.
GetLeaderboardAroundPlayerRequest AroundOwnEntry(const char* statistic, int count) {
    return {.StatisticName = statistic, .MaxResultsCount = count, .ProfileConstraints = RowProfile};
}

} // namespace

void PlayfabManager::GetLeaderboardPlayfab(LeaderboardCallback onSuccess) {
    // Positions count from zero, so this reads the top of the ranking.
    const GetLeaderboardRequest request{.StatisticName = Statistic::ArenaScore,
                                        .StartPosition = 0,
                                        .MaxResultsCount = MaxLeaderboardEntries,
                                        .ProfileConstraints = RowProfile};
    ReadList(*this, request, std::move(onSuccess));
}

void PlayfabManager::GetLeaderboardForPlayerPlayfab(LeaderboardCallback onSuccess) {
    ReadList(*this, AroundOwnEntry(Statistic::ArenaScore, 1), std::move(onSuccess));
}

void PlayfabManager::GetLeaderboardAroundPlayerPlayfab(LeaderboardCallback onSuccess) {
    // Ranks by the matchmaking statistic, not the arena score that the other two lists use, so
    // positions from the two must not be compared.
    ReadList(*this, AroundOwnEntry(Statistic::ArenaScoreMatchmaking, OpponentBandSize), std::move(onSuccess));
}

void PlayfabManager::GetLeaderboardEntry(std::string playFabId, std::string stat,
                                         std::function<void(const LeaderboardEntry&)> onSuccess, Action onFailed) {
    const GetLeaderboardAroundPlayerRequest request{
        .StatisticName = std::move(stat), .PlayFabId = std::move(playFabId), .MaxResultsCount = 1};
    // An answer without rows counts as a failure, since `front()` on an empty list is undefined.
    ReadList(*this, request, [onSuccess, onFailed](const GetLeaderboardResult& list) {
        if (list.Leaderboard.empty()) {
            Notify(onFailed);
        } else {
            Notify(onSuccess, list.Leaderboard.front());
        }
    });
}

} // namespace Quorvex
