#include "server/store/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace Quorvex::Server {

namespace {

/// How long to wait for another process that holds the file, such as a backup.
constexpr int BusyMilliseconds = 2000;

} // namespace

Query::~Query() {
    _statement.tryReset();
}

bool Query::Next() {
    return _statement.executeStep();
}

std::int64_t Query::Integer(int column) const {
    return _statement.getColumn(column).getInt64();
}

std::string Query::Text(int column) const {
    return _statement.getColumn(column).getString();
}

std::optional<std::int64_t> Query::OptionalInteger(int column) const {
    return _statement.isColumnNull(column) ? std::nullopt : std::optional(Integer(column));
}

std::optional<std::string> Query::OptionalText(int column) const {
    return _statement.isColumnNull(column) ? std::nullopt : std::optional(Text(column));
}

void Query::Bind(int index, std::int64_t value) {
    _statement.bind(index, value);
}

void Query::Bind(int index, PlayerKey value) {
    _statement.bind(index, static_cast<std::int64_t>(value));
}

void Query::Bind(int index, std::string_view value) {
    _statement.bind(index, std::string(value));
}

void Query::Bind(int index, Blob value) {
    // A null pointer would be stored as NULL.
    const char* bytes = value.Bytes.empty() ? "" : value.Bytes.data();
    _statement.bind(index, static_cast<const void*>(bytes), static_cast<int>(value.Bytes.size()));
}

Database::Database(const std::string& file)
    : _connection(
          std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyMilliseconds)) {
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
              "PRAGMA secure_delete = ON; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32768;");
}

Database::~Database() = default;

void Database::RunScript(const std::string& statements) {
    _connection->exec(statements);
}

std::int64_t Database::LastInsertedRow() const {
    return _connection->getLastInsertRowid();
}

void Database::Begin() {
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
}

void Database::Rollback() noexcept {
    _connection->tryExec("ROLLBACK");
}

void Database::BeginStep() {
    Run("SAVEPOINT step");
}

void Database::KeepStep() {
    Run("RELEASE step");
}

void Database::UndoStep() {
    Run("ROLLBACK TO step");
    KeepStep();
}

SQLite::Statement& Database::Prepare(const char* sql) {
    std::unique_ptr<SQLite::Statement>& statement = _statements[sql];
    if (!statement) {
        statement = std::make_unique<SQLite::Statement>(*_connection, sql);
    }
    return *statement;
}

int Database::Changes() const {
    return _connection->getChanges();
}

} // namespace Quorvex::Server
