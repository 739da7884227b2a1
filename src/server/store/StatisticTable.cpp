/*
 * Stores one value for each player and statistic name, and answers ranking questions from those
 * rows. The order is value descending, then player key ascending, and the position, the ranking
 * and the neighbours must all keep to it to agree with each other. A place in the ranking is
 * described by a value and a player together, so equal values still have a definite order.
 */
#include "server/store/StatisticTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

namespace {

void Append(std::vector<Score>& scores, Query rows) {
    while (rows.Next()) {
        scores.push_back({.Player = rows.Player(0), .Value = static_cast<int>(rows.Integer(1))});
    }
}

/// The scores on one side of another, nearest first: the ties, then the differing values.
struct Side {
    // Takes the name, value, player and limit, in that order; Others takes the same without the
    // player.
    const char* Ties;
    const char* Others;
};

// Runs against the ranking order, because the nearest better score is the lowest of the higher
// ones and, among equals, the youngest account. Worse follows the ranking order.
constexpr Side Better{.Ties = "SELECT player, value FROM statistics WHERE name = ? AND value = ? AND player < ? "
                              "ORDER BY player DESC LIMIT ?",
                      .Others = "SELECT player, value FROM statistics WHERE name = ? AND value > ? "
                                "ORDER BY value, player DESC LIMIT ?"};
constexpr Side Worse{.Ties = "SELECT player, value FROM statistics WHERE name = ? AND value = ? AND player > ? "
                             "ORDER BY player LIMIT ?",
                     .Others = "SELECT player, value FROM statistics WHERE name = ? AND value < ? "
                               "ORDER BY value DESC, player LIMIT ?"};

// Suppose players 1 to 3 have 50, 40 and 40. For player 3 and a count of 2 on the better side,
// Ties gives player 2 and Others fills the one place left with player 1.
std::vector<Score> Neighbours(Database& database, const Side& side, std::string_view name, const Score& score,
                              int count) {
    std::vector<Score> scores;
    Append(scores, database.Select(side.Ties, name, score.Value, score.Player, count));
    // When the ties have filled the count, the limit is 0 and nothing is added. The count must not
    // be negative, as SQLite takes a negative limit for none.
    Append(scores, database.Select(side.Others, name, score.Value, count - std::ssize(scores)));
    return scores;
}

} // namespace

std::optional<int> StatisticTable::Find(PlayerKey player, std::string_view name) {
    return _database.Integer("SELECT value FROM statistics WHERE player = ? AND name = ?", player, name);
}

std::map<std::string, int> StatisticTable::All(PlayerKey player) {
    std::map<std::string, int> values;
    for (Query row = _database.Select("SELECT name, value FROM statistics WHERE player = ?", player); row.Next();) {
        values.emplace(row.Text(0), static_cast<int>(row.Integer(1)));
    }
    return values;
}

void StatisticTable::Set(PlayerKey player, std::string_view name, int value) {
    _database.Run("INSERT INTO statistics (player, name, value) VALUES (?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET value = excluded.value",
                  player, name, value);
}

// Rows at 0 or below are not touched.
void StatisticTable::Reset(std::string_view name) {
    _database.Run("UPDATE statistics SET value = 0 WHERE name = ? AND value > 0 "
                  "AND player NOT IN (SELECT key FROM players WHERE is_house)",
                  name);
}

// Ties and differing values are asked for apart, here and below, so that each query is one range of the index.
int StatisticTable::PositionOf(std::string_view name, const Score& score) {
    // Counts the scores ranked ahead, so the score itself need not be stored. With 50, 40 and 40
    // for players 1 to 3, player 3 is at 1 + 1 = 2.
    return _database.Count("SELECT count(*) FROM statistics WHERE name = ? AND value > ?", name, score.Value) +
           _database.Count("SELECT count(*) FROM statistics WHERE name = ? AND value = ? AND player < ?", name,
                           score.Value, score.Player);
}

// A first position past the end gives an empty list.
std::vector<Score> StatisticTable::Ranking(std::string_view name, int firstPosition, int count) {
    std::vector<Score> scores;
    Append(scores, _database.Select("SELECT player, value FROM statistics WHERE name = ? "
                                    "ORDER BY value DESC, player LIMIT ? OFFSET ?",
                                    name, count, firstPosition));
    return scores;
}

std::vector<Score> StatisticTable::Above(std::string_view name, const Score& score, int count) {
    return Neighbours(_database, Better, name, score, count);
}

std::vector<Score> StatisticTable::Below(std::string_view name, const Score& score, int count) {
    return Neighbours(_database, Worse, name, score, count);
}

} // namespace Quorvex::Server
