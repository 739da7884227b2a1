#pragma once

#include "server/store/Keys.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Quorvex::Server {

class Database;

/// Each player's saved texts, by key.
class UserDataTable {
public:
    explicit UserDataTable(Database& database) : _database(database) {}

    std::optional<std::string> Find(PlayerKey player, std::string_view key);
    /// A member of a saved object: none when the player has no such text, and `fallback` where the member is missing
    /// or null. A text that is read again unchanged is not decoded again.
    std::optional<std::int64_t> FindInteger(PlayerKey player, std::string_view key, std::string_view member,
                                            std::int64_t fallback);
    std::map<std::string, std::string> All(PlayerKey player);
    void Set(PlayerKey player, std::string_view key, std::string_view value);
    void Remove(PlayerKey player, std::string_view key);

private:
    struct Remembered {
        std::string Text;
        std::optional<std::int64_t> Value;
    };

    Database& _database;
    /// The members last found, by player, key and member.
    std::map<std::tuple<PlayerKey, std::string, std::string>, Remembered, std::less<>> _remembered;
    std::size_t _rememberedBytes = 0;
};

} // namespace Quorvex::Server
