/*
 * Keeps one row for each account, found by its public id or by its display name and from then on
 * addressed by its key. A new account has only its id and house flag; the other profile columns
 * stay NULL until they are set, and are read as absent.
 */
#include "server/store/PlayerTable.h"

#include "server/accounts/DisplayNames.h"
#include "server/store/Database.h"

namespace Quorvex::Server {

PlayerKey PlayerTable::Add(std::string_view id, bool isHouse) {
    _database.Run("INSERT INTO players (id, is_house) VALUES (?, ?)", id, isHouse);
    // Must directly follow the INSERT, since another insert on this connection would change the
    // answer.
    return PlayerKey{_database.LastInsertedRow()};
}

void PlayerTable::Remove(PlayerKey player) {
    _database.Run("DELETE FROM players WHERE key = ?", player);
}

// The player must exist, because the columns are read without a check that a row was found.
PlayerRow PlayerTable::Get(PlayerKey player) {
    Query row = _database.Select(
        "SELECT id, is_house, display_name, avatar, country, last_login FROM players WHERE key = ?", player);
    row.Next();
    return {.Key = player,
            .Id = row.Text(0),
            .IsHouse = row.Integer(1) != 0,
            .DisplayName = row.OptionalText(2),
            .Avatar = row.OptionalText(3),
            .Country = row.OptionalText(4),
            .LastLogin = row.OptionalInteger(5)};
}

std::optional<PlayerKey> PlayerTable::FindById(std::string_view id) {
    return _database.Player("SELECT key FROM players WHERE id = ?", id);
}

// Several accounts can share a name key, so the lowest account key decides.
std::optional<PlayerKey> PlayerTable::FindByDisplayName(std::string_view name) {
    return _database.Player("SELECT key FROM players WHERE name_key = ? ORDER BY key LIMIT 1", NameKey(name));
}

// Both columns change in one statement, so a search by name cannot meet a key that belongs to the
// former name.
void PlayerTable::SetDisplayName(PlayerKey player, std::string_view name) {
    _database.Run("UPDATE players SET display_name = ?, name_key = ? WHERE key = ?", name, NameKey(name), player);
}

void PlayerTable::SetAvatar(PlayerKey player, std::string_view avatar) {
    _database.Run("UPDATE players SET avatar = ? WHERE key = ?", avatar, player);
}

void PlayerTable::SetCountry(PlayerKey player, std::string_view country) {
    _database.Run("UPDATE players SET country = ? WHERE key = ?", country, player);
}

void PlayerTable::SetLastLogin(PlayerKey player, Timestamp time) {
    _database.Run("UPDATE players SET last_login = ? WHERE key = ?", time, player);
}

} // namespace Quorvex::Server
