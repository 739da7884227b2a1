#pragma once

#include "server/store/Keys.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

class Database;

struct PushRow {
    std::string Function;
    std::string Text;
};

/// Push messages that wait to be fetched. A message only tells the game what to read again, so a player has at most
/// one of each function.
class PushTable {
public:
    explicit PushTable(Database& database) : _database(database) {}

    void Add(PlayerKey player, std::string_view function, std::string_view text = {});
    /// Removes and returns the player's messages, the oldest first.
    std::vector<PushRow> Take(PlayerKey player);

private:
    Database& _database;
};

} // namespace Quorvex::Server
