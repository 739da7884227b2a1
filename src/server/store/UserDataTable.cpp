#include "server/store/UserDataTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

std::optional<std::string> UserDataTable::Find(PlayerKey player, std::string_view key) {
    return _database.Text("SELECT value FROM user_data WHERE player = ? AND name = ?", player, key);
}

std::optional<std::int64_t> UserDataTable::FindInteger(PlayerKey player, std::string_view key, std::string_view member,
                                                       std::int64_t fallback) {
    Query row = _database.Select("SELECT json_extract(value, '$.\"' || ? || '\"') FROM user_data "
                                 "WHERE player = ? AND name = ?",
                                 member, player, key);
    return row.Next() ? row.OptionalInteger(0).value_or(fallback) : std::optional<std::int64_t>();
}

std::map<std::string, std::string> UserDataTable::All(PlayerKey player) {
    std::map<std::string, std::string> values;
    for (Query row = _database.Select("SELECT name, value FROM user_data WHERE player = ?", player); row.Next();) {
        values.emplace(row.Text(0), row.Text(1));
    }
    return values;
}

void UserDataTable::Set(PlayerKey player, std::string_view key, std::string_view value) {
    _database.Run("INSERT INTO user_data (player, name, value) VALUES (?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET value = excluded.value",
                  player, key, value);
}

void UserDataTable::Remove(PlayerKey player, std::string_view key) {
    _database.Run("DELETE FROM user_data WHERE player = ? AND name = ?", player, key);
}

} // namespace Quorvex::Server
