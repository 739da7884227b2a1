#pragma once

#include "server/store/Keys.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex::Server {

class Database;

struct PlayerRow {
    PlayerKey Key{};
    std::string Id;
    /// One of the arena's own opponents, whom nobody plays.
    bool IsHouse = false;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Avatar;
    std::optional<std::string> Country;
    std::optional<Timestamp> LastLogin;
};

/// The accounts and their profiles.
class PlayerTable {
public:
    explicit PlayerTable(Database& database) : _database(database) {}

    PlayerKey Add(std::string_view id, bool isHouse);
    /// Takes along every row of every table that refers to the player.
    void Remove(PlayerKey player);

    PlayerRow Get(PlayerKey player);
    std::optional<PlayerKey> FindById(std::string_view id);
    /// The oldest account whose name looks like `name`.
    std::optional<PlayerKey> FindByDisplayName(std::string_view name);

    void SetDisplayName(PlayerKey player, std::string_view name);
    void SetAvatar(PlayerKey player, std::string_view avatar);
    void SetCountry(PlayerKey player, std::string_view country);
    void SetLastLogin(PlayerKey player, Timestamp time);

private:
    Database& _database;
};

} // namespace Quorvex::Server
