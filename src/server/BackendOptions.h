#pragma once

#include "protocol/Names.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Base {
class Clock;
}

namespace Quorvex::Server {

class TokenVerifier;

/// How one backend is set up.
struct BackendOptions {
    /// Holds the database; it is created when it is missing.
    std::filesystem::path DataFolder;
    /// The game's content folder, for the tables and the prices.
    std::filesystem::path ContentFolder;
    /// The computer's clock when absent.
    std::shared_ptr<const Base::Clock> Clock;
    /// Without one, every Google, Apple and Facebook token is refused.
    std::shared_ptr<const TokenVerifier> SignInVerifier;
    /// Whether a new database gets the arena's house opponents.
    bool HouseOpponents = true;
    /// The two-letter code given to a player who has chosen no country; may be empty.
    std::string DefaultCountry;
    /// The title-data key of the balancing tables.
    std::string GameDataID = Protocol::DefaultGameDataID;
    /// The room that uploads leave free on the data folder's disk, for logins and saves.
    std::uintmax_t DiskReserveBytes = std::uintmax_t{256} * 1024 * 1024;
    /// Whether every page of the database is read at the start, so that damage shows before the first request.
    bool CheckIntegrity = false;
};

} // namespace Quorvex::Server
