#pragma once

#include "server/store/ArenaTable.h"
#include "server/store/CredentialTable.h"
#include "server/store/Database.h"
#include "server/store/FileTable.h"
#include "server/store/FriendTable.h"
#include "server/store/PlayerTable.h"
#include "server/store/PushTable.h"
#include "server/store/StatisticTable.h"
#include "server/store/UserDataTable.h"

#include <filesystem>

namespace Quorvex::Server {

/// Everything that the backend remembers: one database file and its tables. The rules live elsewhere.
class Store {
public:
    static constexpr std::string_view FileName = "quorvex.sqlite3";

    /// Creates the folder and the database in it, or migrates the one that is there. Throws a `DatabaseError` when
    /// SQLite cannot, and first reads every page when asked.
    explicit Store(const std::filesystem::path& folder, bool checkIntegrity = false);

    Server::Database Database;
    PlayerTable Players{Database};
    CredentialTable Credentials{Database};
    UserDataTable UserData{Database};
    StatisticTable Statistics{Database};
    ArenaTable Arena{Database};
    FriendTable Friends{Database};
    FileTable Files{Database};
    PushTable Push{Database};
};

} // namespace Quorvex::Server
