/*
 * Upgrades the schema by running, in order, the steps that the database has not had yet. SQLite's
 * user_version holds the number of steps done, so it is also the index of the next one. A step is
 * an SQL script and, where SQL is not enough, a function that runs after it. All the steps and the
 * version numbers share one transaction, so the tables and the recorded version change together.
 */
#include "server/store/Migrations.h"

#include "server/accounts/DisplayNames.h"
#include "server/store/Database.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Quorvex::Server {

namespace {

// Whatever belongs to a player refers to `players` and cascades, so that one DELETE removes all of an account.
constexpr const char* FirstTables = R"sql(
CREATE TABLE players (
    key INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL UNIQUE,
    is_house INTEGER NOT NULL,
    display_name TEXT UNIQUE,
    avatar TEXT,
    country TEXT,
    last_login INTEGER
);
CREATE INDEX house_players ON players (key) WHERE is_house;

CREATE TABLE identities (
    kind INTEGER NOT NULL,
    subject TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (kind, subject)
) WITHOUT ROWID;
CREATE INDEX identities_by_player ON identities (player);

CREATE TABLE passwords (
    player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    hash TEXT NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    last_attempt INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tickets (
    hash TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tickets_by_player ON tickets (player, expires);

CREATE TABLE user_data (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, name)
);

CREATE TABLE statistics (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (player, name)
) WITHOUT ROWID;
CREATE INDEX rankings ON statistics (name, value DESC, player);

CREATE TABLE season (
    only_row INTEGER PRIMARY KEY CHECK (only_row = 1),
    ends INTEGER NOT NULL
);

CREATE TABLE season_prizes (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    position INTEGER NOT NULL
);
CREATE INDEX season_prizes_by_player ON season_prizes (player);

CREATE TABLE arena_passes (
    player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    opponent INTEGER REFERENCES players ON DELETE SET NULL,
    opponent_change INTEGER NOT NULL,
    own_change INTEGER NOT NULL
);
CREATE INDEX arena_passes_by_opponent ON arena_passes (opponent);

CREATE TABLE friends (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    friend INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    state INTEGER NOT NULL,
    PRIMARY KEY (player, friend)
) WITHOUT ROWID;
CREATE INDEX friends_by_friend ON friends (friend);

CREATE TABLE challenges (
    key INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    receiver INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    terms TEXT NOT NULL
);
CREATE INDEX challenges_by_sender ON challenges (sender, receiver);
CREATE INDEX challenges_by_receiver ON challenges (receiver);

CREATE TABLE files (
    key INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    is_pending INTEGER NOT NULL,
    uploader INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    begun INTEGER NOT NULL,
    content BLOB,
    UNIQUE (owner, name, is_pending)
);
CREATE INDEX files_by_uploader ON files (uploader);

CREATE TABLE push_messages (
    key INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    function TEXT NOT NULL,
    text TEXT NOT NULL,
    UNIQUE (player, function)
);
)sql";

/// Names are told apart as players see them, by a key that the code makes.
constexpr const char* NameKeys = R"sql(
ALTER TABLE players ADD COLUMN name_key TEXT;
CREATE INDEX players_by_name_key ON players (name_key);
)sql";

// Gives accounts from before the name_key column their keys, which SQL cannot compute. Players
// without a display name keep a NULL key, which no lookup by equality matches. The index on
// name_key is not unique, so old names that share a key do not stop the migration.
void FillNameKeys(Database& database) {
    // The names are collected first, so that the SELECT has ended before the updates change the
    // table it reads.
    std::vector<std::pair<std::int64_t, std::string>> names;
    for (Query row = database.Select("SELECT key, display_name FROM players WHERE display_name IS NOT NULL");
         row.Next();) {
        names.emplace_back(row.Integer(0), row.Text(1));
    }
    for (const auto& [key, name] : names) {
        database.Run("UPDATE players SET name_key = ? WHERE key = ?", NameKey(name), key);
    }
}

// A step's place in the list is its identity: the step at index 1 takes a database from version 1
// to version 2.
struct Step {
    const char* Script;
    /// What the script cannot do by itself, if anything.
    void (*Then)(Database&) = nullptr;
};

/// Append to this list; never edit a step that has been released.
constexpr std::array Steps = {Step{FirstTables}, Step{NameKeys, FillNameKeys}};

} // namespace

// A new SQLite database reports version 0 and runs every step. One at version 1 skips FirstTables,
// adds the name keys and is then at 2. One that is up to date runs no step and commits an empty
// transaction.
void Migrate(Database& database) {
    database.Begin();
    // A negative version would turn into a huge number in this cast and so be refused below like
    // one that is too new.
    const auto version = static_cast<std::size_t>(database.Count("PRAGMA user_version"));
    if (version > Steps.size()) {
        // Ends the transaction before the throw, so that the database is not left inside it.
        database.Rollback();
        throw std::runtime_error("The database was written by a newer version of Quorvex.");
    }
    for (std::size_t step = version; step < Steps.size(); ++step) {
        database.RunScript(Steps[step].Script);
        // The script must come first: FillNameKeys writes to a column that its own step's script
        // adds.
        if (Steps[step].Then != nullptr) {
            Steps[step].Then(database);
        }
        database.RunScript(fmt::format("PRAGMA user_version = {}", step + 1));
    }
    database.Commit();
}

} // namespace Quorvex::Server
