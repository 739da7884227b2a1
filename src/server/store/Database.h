#pragma once

#include "server/store/Keys.h"

#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Quorvex::Server {

/// Marks a value as bytes rather than text.
struct Blob {
    std::string_view Bytes;
};

/// One run of a prepared statement, which goes back to its database when this ends.
class Query {
public:
    template <class... Values>
    explicit Query(sqlite3_stmt& statement, const Values&... values) : _statement(statement) {
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
    }
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// Moves to the next row; false after the last.
    bool Next();

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    PlayerKey Player(int column) const { return PlayerKey{Integer(column)}; }
    std::optional<std::int64_t> OptionalInteger(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    /// The bytes of a column, valid until the next row or the end of the query.
    std::string_view View(int column) const;

private:
    void Bind(int index, std::int64_t value);
    void Bind(int index, PlayerKey value);
    void Bind(int index, std::string_view value);
    void Bind(int index, Blob value);

    sqlite3_stmt& _statement;
};

/// A failure reported by SQLite.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, bool isFull = false, bool isDamage = false)
        : std::runtime_error(message), _isFull(isFull), _isDamage(isDamage) {}

    /// The disk, or the database, had no room for the change.
    bool IsFull() const { return _isFull; }
    /// The file is no database, or one whose contents are broken, rather than one that cannot be reached or written.
    bool IsDamage() const { return _isDamage; }

private:
    bool _isFull;
    bool _isDamage;
};

/// The SQLite file, used by one thread at a time. A commit is on disk when it returns. Failures throw.
class Database {
public:
    /// Opens the file, creating it when it is missing.
    explicit Database(const std::string& file);

    /// Reads every page, and throws a damage when one is broken.
    void CheckIntegrity();
    ~Database();

    /// `sql` must be a literal: its address finds the prepared statement again.
    template <class... Values>
    Query Select(const char* sql, const Values&... values) {
        return Query(Prepare(sql), values...);
    }

    /// Runs a statement that gives no rows, and returns how many rows it changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        Select(sql, values...).Next();
        return Changes();
    }

    /// The first column of the first row, if there is a row.
    template <class... Values>
    std::optional<std::int64_t> Integer(const char* sql, const Values&... values) {
        Query query = Select(sql, values...);
        return query.Next() ? query.OptionalInteger(0) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::string> Text(const char* sql, const Values&... values) {
        Query query = Select(sql, values...);
        return query.Next() ? query.OptionalText(0) : std::nullopt;
    }

    template <class... Values>
    std::optional<PlayerKey> Player(const char* sql, const Values&... values) {
        Query query = Select(sql, values...);
        return query.Next() ? std::optional(query.Player(0)) : std::nullopt;
    }

    template <class... Values>
    int Count(const char* sql, const Values&... values) {
        return static_cast<int>(Integer(sql, values...).value_or(0));
    }

    void RunScript(const std::string& statements);
    /// Writes `source` into a blob that already has its length, a part at a time: the whole never sits in memory.
    void WriteBlob(const char* table, const char* column, std::int64_t row, std::istream& source);
    std::int64_t LastInsertedRow() const;

    void Begin();
    void Commit();
    /// Does nothing when SQLite has already abandoned the transaction.
    void Rollback() noexcept;

    /// A step is a part of a transaction that can be undone by itself.
    void BeginStep();
    void KeepStep();
    void UndoStep();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& Prepare(const char* sql);
    int Changes() const;

    std::unique_ptr<sqlite3, Closer> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

} // namespace Quorvex::Server
