/*
 * Keeps the arena's season end, unpaid prizes and battle passes in SQLite. Each method is one
 * statement and opens no transaction, so steps that belong together need one from the caller.
 */
#include "server/store/ArenaTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

std::optional<Timestamp> ArenaTable::SeasonEnd() {
    return _database.Integer("SELECT ends FROM season");
}

void ArenaTable::SetSeasonEnd(Timestamp time) {
    // The key is fixed at 1, so a new end replaces the old one instead of adding a second row.
    _database.Run("REPLACE INTO season (only_row, ends) VALUES (1, ?)", time);
}

void ArenaTable::AddPrize(PlayerKey player, int position) {
    _database.Run("INSERT INTO season_prizes (player, position) VALUES (?, ?)", player, position);
}

std::vector<int> ArenaTable::Prizes(PlayerKey player) {
    std::vector<int> positions;
    for (Query row = _database.Select("SELECT position FROM season_prizes WHERE player = ?", player); row.Next();) {
        positions.push_back(static_cast<int>(row.Integer(0)));
    }
    return positions;
}

void ArenaTable::RemovePrizes(PlayerKey player) {
    _database.Run("DELETE FROM season_prizes WHERE player = ?", player);
}

std::optional<ArenaPass> ArenaTable::FindPass(PlayerKey player) {
    Query row =
        _database.Select("SELECT opponent, opponent_change, own_change FROM arena_passes WHERE player = ?", player);
    if (!row.Next()) {
        return std::nullopt;
    }
    // A NULL opponent has to be tested for, as `Player` would read it as key 0.
    return ArenaPass{.Opponent = row.OptionalInteger(0) ? std::optional(row.Player(0)) : std::nullopt,
                     .OpponentChange = static_cast<int>(row.Integer(1)),
                     .OwnChange = static_cast<int>(row.Integer(2))};
}

void ArenaTable::OpenPass(PlayerKey player, PlayerKey opponent) {
    // Both changes go back to 0, whatever the earlier pass had recorded.
    _database.Run("REPLACE INTO arena_passes (player, opponent, opponent_change, own_change) VALUES (?, ?, 0, 0)",
                  player, opponent);
}

void ArenaTable::RecordChanges(PlayerKey player, const ArenaPass& pass) {
    // Writes only the two changes: the stored opponent stays, whatever `pass` holds there. A
    // player without a pass has no row to match, and nothing is written.
    _database.Run("UPDATE arena_passes SET opponent_change = ?, own_change = ? WHERE player = ?", pass.OpponentChange,
                  pass.OwnChange, player);
}

} // namespace Quorvex::Server
