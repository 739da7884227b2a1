/*
 * Fills a database with computer-run arena opponents from a content file. The list is read and
 * checked as a whole before the first account is created, so a faulty file leaves no accounts
 * behind. Each entry then becomes an account with a name, country, avatar, level and scores.
 * Nothing here looks for opponents added earlier, so the caller decides when to run it.
 */
#include "server/arena/HouseOpponents.h"

#include "data/records/ContentReader.h"
#include "server/BackendOptions.h"
#include "server/accounts/Accounts.h"

#include <set>
#include <stdexcept>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

struct HouseOpponent {
    std::string Name;
    std::string CountryCode;
    std::string AvatarID;
    // An entry whose level stays at 0 fails the range check below, while a score of 0 is allowed.
    int Level = 0;
    int Score = 0;

    JSON_FIELDS(Name, CountryCode, AvatarID, Level, Score)
};

std::vector<HouseOpponent> ReadHouseOpponents(const Context& context) {
    ContentReader content(context.Options.ContentFolder.string());
    std::vector<HouseOpponent> opponents;
    content.Read("arena/house-opponents.json", opponents);
    std::set<std::string> names;
    for (const HouseOpponent& opponent : opponents) {
        // `insert` reports false in `second` for a name already in the set, so the second entry of
        // that name is the one reported.
        content.Require(names.insert(opponent.Name).second, opponent.Name, "is listed twice");
        // Levels count from 1, so the highest one allowed equals the number of rows in the table.
        content.Require(opponent.Level >= 1 && opponent.Level <= std::ssize(context.Tables.LevelExperience),
                        opponent.Name, "has a level that the tables lack");
        content.Require(opponent.Score >= 0, opponent.Name, "has a score below 0");
    }
    // Tested after the loop, so that one exception covers the reading and the checks of all
    // entries.
    if (!content.Ok()) {
        throw std::runtime_error(content.Outcome().Message());
    }
    return opponents;
}

} // namespace

void AddHouseOpponents(Context& context) {
    Store& store = context.Store;
    for (const HouseOpponent& opponent : ReadHouseOpponents(context)) {
        const PlayerKey player = CreateAccount(store, true);
        store.Players.SetDisplayName(player, opponent.Name);
        store.Players.SetCountry(player, opponent.CountryCode);
        store.Players.SetAvatar(player, opponent.AvatarID);
        store.Statistics.Set(player, StatisticsClass::Level, opponent.Level);
        store.Statistics.Set(player, Statistic::ArenaScore, opponent.Score);
        // Both scores start equal; a season's turn resets only `ArenaScore`, and from then on they
        // can differ.
        store.Statistics.Set(player, Statistic::ArenaScoreMatchmaking, opponent.Score);
    }
}

} // namespace Quorvex::Server
