#pragma once

#include "server/store/Keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

class Database;

/// Where a friendship stands, as one of its two players sees it. The numbers are stored.
enum class Friendship { RequestSent = 0, RequestReceived = 1, Confirmed = 2 };

struct FriendRow {
    PlayerKey Friend{};
    Friendship State{};
};

/// Friendships, one row for each side, and the challenges that are open between friends.
class FriendTable {
public:
    explicit FriendTable(Database& database) : _database(database) {}

    std::optional<Friendship> Find(PlayerKey player, PlayerKey other);
    std::vector<FriendRow> All(PlayerKey player);
    int Count(PlayerKey player, Friendship state);
    /// Of those who have sent the player a request, the one whose account is the youngest.
    std::optional<PlayerKey> YoungestRequester(PlayerKey player);
    void Set(PlayerKey player, PlayerKey other, Friendship state);
    /// Removes both sides and their challenges.
    void Remove(PlayerKey player, PlayerKey other);

    void AddChallenge(PlayerKey sender, PlayerKey receiver, std::string_view terms);
    /// The terms of each open challenge, the oldest first.
    std::vector<std::string> ChallengesTo(PlayerKey receiver);
    int CountChallengesTo(PlayerKey receiver);
    int CountChallenges(PlayerKey sender, PlayerKey receiver);
    /// False when there was none.
    bool RemoveOldestChallenge(PlayerKey sender, PlayerKey receiver);

private:
    Database& _database;
};

} // namespace Quorvex::Server
