/*
 * Stores a friendship as two rows, one from each player's view, and challenges as rows that point
 * from sender to receiver. Setting a state writes one side, so a change that concerns both players
 * takes two calls, while removal clears both directions at once. Challenge keys grow with each
 * insert, so their order stands for age.
 */
#include "server/store/FriendTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

// Empty when the player has no row for the other, which means neither a request nor a friendship
// on this side.
std::optional<Friendship> FriendTable::Find(PlayerKey player, PlayerKey other) {
    const auto state = _database.Integer("SELECT state FROM friends WHERE player = ? AND friend = ?", player, other);
    return state ? std::optional(static_cast<Friendship>(*state)) : std::nullopt;
}

std::vector<FriendRow> FriendTable::All(PlayerKey player) {
    std::vector<FriendRow> friends;
    for (Query row = _database.Select("SELECT friend, state FROM friends WHERE player = ? ORDER BY friend", player);
         row.Next();) {
        friends.push_back({.Friend = row.Player(0), .State = static_cast<Friendship>(row.Integer(1))});
    }
    return friends;
}

int FriendTable::Count(PlayerKey player, Friendship state) {
    return _database.Count("SELECT count(*) FROM friends WHERE player = ? AND state = ?", player,
                           static_cast<int>(state));
}

// An aggregate without GROUP BY gives one row even when nothing matches, with NULL as its maximum.
// HAVING drops that row, so that no requests means an empty result.
std::optional<PlayerKey> FriendTable::YoungestRequester(PlayerKey player) {
    // Keys grow with each new account and are never used again.
    return _database.Player("SELECT max(friend) FROM friends WHERE player = ? AND state = ? HAVING count(*) > 0",
                            player, static_cast<int>(Friendship::RequestReceived));
}

// Player and friend form the primary key, so an existing state is overwritten rather than stored
// twice.
void FriendTable::Set(PlayerKey player, PlayerKey other, Friendship state) {
    _database.Run("REPLACE INTO friends (player, friend, state) VALUES (?, ?, ?)", player, other,
                  static_cast<int>(state));
}

void FriendTable::Remove(PlayerKey player, PlayerKey other) {
    _database.Run("DELETE FROM friends WHERE (player = ?1 AND friend = ?2) OR (player = ?2 AND friend = ?1)", player,
                  other);
    // Challenges refer to players and not to the friendship, so deleting the rows in friends would
    // leave them behind.
    _database.Run("DELETE FROM challenges WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)",
                  player, other);
}

// Nothing makes the pair unique, so one sender can have several challenges open to the same
// receiver.
void FriendTable::AddChallenge(PlayerKey sender, PlayerKey receiver, std::string_view terms) {
    _database.Run("INSERT INTO challenges (sender, receiver, terms) VALUES (?, ?, ?)", sender, receiver, terms);
}

std::vector<std::string> FriendTable::ChallengesTo(PlayerKey receiver) {
    std::vector<std::string> terms;
    for (Query row = _database.Select("SELECT terms FROM challenges WHERE receiver = ? ORDER BY key", receiver);
         row.Next();) {
        terms.push_back(row.Text(0));
    }
    return terms;
}

int FriendTable::CountChallengesTo(PlayerKey receiver) {
    return _database.Count("SELECT count(*) FROM challenges WHERE receiver = ?", receiver);
}

int FriendTable::CountChallenges(PlayerKey sender, PlayerKey receiver) {
    return _database.Count("SELECT count(*) FROM challenges WHERE sender = ? AND receiver = ?", sender, receiver);
}

// With keys 4 and 7 for the pair, 4 is deleted. Without a challenge, min(key) is NULL, which
// equals no key, so no row is deleted and the result is false.
bool FriendTable::RemoveOldestChallenge(PlayerKey sender, PlayerKey receiver) {
    return _database.Run("DELETE FROM challenges WHERE key = "
                         "(SELECT min(key) FROM challenges WHERE sender = ? AND receiver = ?)",
                         sender, receiver) > 0;
}

} // namespace Quorvex::Server
