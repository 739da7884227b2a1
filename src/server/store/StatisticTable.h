#pragma once

#include "server/store/Keys.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

class Database;

struct Score {
    PlayerKey Player{};
    int Value = 0;
};

/// The players' statistics and their rankings: the higher value ranks first, and of equal values the older account.
class StatisticTable {
public:
    explicit StatisticTable(Database& database) : _database(database) {}

    std::optional<int> Find(PlayerKey player, std::string_view name);
    std::map<std::string, int> All(PlayerKey player);
    void Set(PlayerKey player, std::string_view name, int value);
    /// Sets the statistic to 0 for everyone but the house opponents.
    void Reset(std::string_view name);

    /// Positions count from 0.
    int PositionOf(std::string_view name, const Score& score);
    std::vector<Score> Ranking(std::string_view name, int firstPosition, int count);
    /// Up to `count` neighbours of a score, the nearest first.
    std::vector<Score> Above(std::string_view name, const Score& score, int count);
    std::vector<Score> Below(std::string_view name, const Score& score, int count);

private:
    Database& _database;
};

} // namespace Quorvex::Server
