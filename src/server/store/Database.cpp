/*
 * Wraps one SQLite connection, its prepared statements and its errors. `Database` prepares each
 * statement once and lends it to a `Query`, which binds the values, steps through the rows and
 * resets the statement at its end. Since the statement is shared, two queries with the same SQL
 * must not be alive at once. Error codes become a `DatabaseError` that tells a full disk and a
 * damaged file from other failures.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

namespace Quorvex::Server {

namespace {

/// How long to wait for another process that holds the file, such as a backup.
constexpr int BusyMilliseconds = 2000;

/// Enough for SQLite's own writes, and little memory.
constexpr std::size_t BlobChunkBytes = 64 * 1024;

[[noreturn]] void Fail(sqlite3* connection) {
    // SQLite gives no connection at all when it could not allocate one, so there is nothing to ask
    // for a message.
    if (!connection) {
        throw DatabaseError("out of memory");
    }
    // The low byte is the primary code, with extended detail above it: 267, a kind of corruption,
    // becomes 11, which is SQLITE_CORRUPT.
    const int code = sqlite3_errcode(connection) & 0xFF;
    throw DatabaseError(sqlite3_errmsg(connection), code == SQLITE_FULL,
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

void Check(sqlite3_stmt& statement, int code) {
    if (code != SQLITE_OK) {
        Fail(sqlite3_db_handle(&statement));
    }
}

} // namespace

Query::~Query() {
    // A statement left in the middle of its rows would keep its read transaction open. The reset
    // ends that and makes the statement ready for its next use.
    sqlite3_reset(&_statement);
}

bool Query::Next() {
    const int code = sqlite3_step(&_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // The step's own code is given by the reset, and the message then describes it.
    sqlite3_reset(&_statement);
    Fail(sqlite3_db_handle(&_statement));
}

std::int64_t Query::Integer(int column) const {
    return sqlite3_column_int64(&_statement, column);
}

std::string Query::Text(int column) const {
    return std::string(View(column));
}

std::string_view Query::View(int column) const {
    // Asked for as bytes, so that a blob keeps what follows a NUL.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(&_statement, column));
    // The size is asked for after the pointer, the order SQLite advises, as fetching the value may
    // convert it. A NULL and an empty blob both give a null pointer, and so an empty view.
    const int size = sqlite3_column_bytes(&_statement, column);
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(size)) : std::string_view();
}

std::optional<std::int64_t> Query::OptionalInteger(int column) const {
    return sqlite3_column_type(&_statement, column) == SQLITE_NULL ? std::nullopt : std::optional(Integer(column));
}

std::optional<std::string> Query::OptionalText(int column) const {
    return sqlite3_column_type(&_statement, column) == SQLITE_NULL ? std::nullopt : std::optional(Text(column));
}

void Query::Bind(int index, std::int64_t value) {
    Check(_statement, sqlite3_bind_int64(&_statement, index, value));
}

void Query::Bind(int index, PlayerKey value) {
    Bind(index, static_cast<std::int64_t>(value));
}

void Query::Bind(int index, std::string_view value) {
    // A null pointer would be stored as NULL.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT has SQLite copy the bytes at once, so the caller's string may go away
    // before the statement is stepped.
    Check(_statement, sqlite3_bind_text64(&_statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Query::Bind(int index, Blob value) {
    const char* bytes = value.Bytes.empty() ? "" : value.Bytes.data();
    Check(_statement, sqlite3_bind_blob64(&_statement, index, bytes, value.Bytes.size(), SQLITE_TRANSIENT));
}

void Database::Closer::operator()(sqlite3* connection) const {
    // This form waits for statements that are still open. The statements are declared after the
    // connection in the class, so they are finalized first.
    sqlite3_close_v2(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) {
    sqlite3* connection = nullptr;
    // One thread at a time, so SQLite need not lock the connection for each call.
    const int code = sqlite3_open_v2(file.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the code is checked, as a failed open can still return a connection.
    // `Fail` reads its message, and the member closes it when the constructor throws.
    _connection.reset(connection);
    if (code != SQLITE_OK) {
        Fail(connection);
    }
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // Most of these settings belong to the connection and not to the file, so they are set at each
    // opening; foreign keys, for one, are not enforced by default. A negative cache size counts in
    // KiB: -32768 is 32 MiB.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
              "PRAGMA secure_delete = ON; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32768;");
}

Database::~Database() = default;

void Database::CheckIntegrity() {
    // The argument stops the check at the first problem, so one row is enough: "ok" or a
    // description of the damage.
    Query check = Select("PRAGMA quick_check(1)");
    if (!check.Next()) {
        throw DatabaseError("the integrity check answered nothing", false, true);
    }
    if (const std::string verdict = check.Text(0); verdict != "ok") {
        throw DatabaseError(verdict, false, true);
    }
}

void Database::RunScript(const std::string& statements) {
    if (sqlite3_exec(_connection.get(), statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(_connection.get());
    }
}

void Database::WriteBlob(const char* table, const char* column, std::int64_t row, std::istream& source) {
    sqlite3_blob* opened = nullptr;
    // The 1 opens the blob for writing. Such a handle can change bytes but not the length, which
    // is why the row must already have its full size.
    if (sqlite3_blob_open(_connection.get(), "main", table, column, row, 1, &opened) != SQLITE_OK) {
        sqlite3_blob_close(opened);
        Fail(_connection.get());
    }
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, sqlite3_blob_close);
    const int size = sqlite3_blob_bytes(opened);
    std::string chunk(BlobChunkBytes, '\0');
    // The blob's own size decides how much is read. For 150000 bytes the parts are 65536, 65536
    // and 18928; anything left in the source after that is not read.
    for (int offset = 0; offset < size;) {
        const int wanted = std::min(size - offset, static_cast<int>(chunk.size()));
        // A short read sets the stream's fail state, so a source that ends early throws here. The
        // parts already written are left for the caller's rollback.
        if (!source.read(chunk.data(), wanted)) {
            throw DatabaseError("The file ended before its length.");
        }
        if (sqlite3_blob_write(opened, chunk.data(), wanted, offset) != SQLITE_OK) {
            Fail(_connection.get());
        }
        offset += wanted;
    }
}

std::int64_t Database::LastInsertedRow() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::Begin() {
    // Takes the write lock at once instead of at the first write, so the wait for another writer
    // happens here, before any work is done.
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
}

void Database::Rollback() noexcept {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::BeginStep() {
    Run("SAVEPOINT step");
}

void Database::KeepStep() {
    Run("RELEASE step");
}

void Database::UndoStep() {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released as
    // well.
    Run("ROLLBACK TO step");
    KeepStep();
}

sqlite3_stmt& Database::Prepare(const char* sql) {
    // The key is the pointer and not the text, and looking it up adds an empty entry when there is
    // none.
    std::unique_ptr<sqlite3_stmt, Closer>& statement = _statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
            SQLITE_OK) {
            // Takes out the empty entry made above. `statement` refers into it and must not be
            // used after this.
            _statements.erase(sql);
            Fail(_connection.get());
        }
        statement.reset(prepared);
    }
    return *statement;
}

int Database::Changes() const {
    // Counts the rows of the latest INSERT, UPDATE or DELETE. Other statements leave the number as
    // it was, so what `Run` returns means something only for those three.
    return sqlite3_changes(_connection.get());
}

} // namespace Quorvex::Server
