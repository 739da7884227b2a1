#pragma once

#include "server/store/Keys.h"

#include <optional>
#include <vector>

namespace Quorvex::Server {

class Database;

/// The right to report one arena battle. A change is 0 until it has been reported.
struct ArenaPass {
    /// Absent once the opponent has deleted their account.
    std::optional<PlayerKey> Opponent;
    int OpponentChange = 0;
    int OwnChange = 0;
};

/// The running season, the prizes that wait for their winners, and each player's arena pass.
class ArenaTable {
public:
    explicit ArenaTable(Database& database) : _database(database) {}

    /// Absent in a new database.
    std::optional<Timestamp> SeasonEnd();
    void SetSeasonEnd(Timestamp time);

    void AddPrize(PlayerKey player, int position);
    /// The final positions that the player has not been paid for.
    std::vector<int> Prizes(PlayerKey player);
    void RemovePrizes(PlayerKey player);

    std::optional<ArenaPass> FindPass(PlayerKey player);
    /// Replaces the player's pass with an unused one.
    void OpenPass(PlayerKey player, PlayerKey opponent);
    void RecordChanges(PlayerKey player, const ArenaPass& pass);

private:
    Database& _database;
};

} // namespace Quorvex::Server
