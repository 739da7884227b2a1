/*
 * Keeps files as database rows, where a finished file and a pending upload of the same owner and
 * name can stand side by side. An upload is begun, filled by its key, and then either finished,
 * which swaps it in for the old file, or aborted. Finishing does not change the key, so statements
 * that look up a key also test is_pending.
 */
#include "server/store/FileTable.h"

#include "server/store/Database.h"

#include <fstream>

namespace Quorvex::Server {

namespace {

// Reads the columns by position, so each query passed here must select them in this order.
std::optional<FileRow> NextFile(Query& rows) {
    if (!rows.Next()) {
        return std::nullopt;
    }
    return FileRow{.Key = rows.Integer(0),
                   .Name = rows.Text(1),
                   .Uploader = rows.Player(2),
                   .Begun = rows.Integer(3),
                   .Size = rows.OptionalInteger(4),
                   .Owner = rows.Player(5)};
}

} // namespace

std::vector<FileRow> FileTable::All(PlayerKey owner) {
    Query rows = _database.Select("SELECT key, name, uploader, begun, length(content), owner FROM files "
                                  "WHERE owner = ? AND NOT is_pending",
                                  owner);
    std::vector<FileRow> files;
    while (std::optional<FileRow> file = NextFile(rows)) {
        files.push_back(std::move(*file));
    }
    return files;
}

std::optional<std::string> FileTable::Content(std::int64_t key) {
    return _database.Text("SELECT content FROM files WHERE key = ? AND NOT is_pending", key);
}

void FileTable::Remove(PlayerKey owner, std::string_view name) {
    _database.Run("DELETE FROM files WHERE owner = ? AND name = ? AND NOT is_pending", owner, name);
}

// DISTINCT counts a name once when it has both a finished file and an upload. Files that others
// uploaded for the owner do not count.
int FileTable::CountOwnNames(PlayerKey owner, std::string_view except) {
    return _database.Count("SELECT count(DISTINCT name) FROM files WHERE owner = ?1 AND uploader = ?1 AND name <> ?2",
                           owner, except);
}

std::int64_t FileTable::BeginUpload(PlayerKey owner, std::string_view name, PlayerKey uploader, Timestamp time) {
    // REPLACE deletes an earlier upload of that name, whose key then finds nothing. The finished
    // file differs in is_pending and stays.
    _database.Run("REPLACE INTO files (owner, name, is_pending, uploader, begun) VALUES (?, ?, 1, ?, ?)", owner, name,
                  uploader, time);
    return _database.LastInsertedRow();
}

std::optional<FileRow> FileTable::FindUpload(PlayerKey owner, std::string_view name) {
    Query rows = _database.Select("SELECT key, name, uploader, begun, length(content), owner FROM files "
                                  "WHERE owner = ? AND name = ? AND is_pending",
                                  owner, name);
    return NextFile(rows);
}

std::optional<FileRow> FileTable::FindUpload(std::int64_t key) {
    Query rows = _database.Select("SELECT key, name, uploader, begun, length(content), owner FROM files "
                                  "WHERE key = ? AND is_pending",
                                  key);
    return NextFile(rows);
}

void FileTable::FillUpload(std::int64_t key, std::string_view content) {
    _database.Run("UPDATE files SET content = ? WHERE key = ? AND is_pending", Blob{content}, key);
}

void FileTable::FillUploadFrom(std::int64_t key, const std::filesystem::path& file) {
    std::ifstream source(file, std::ios::binary);
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file));
    // SQLite cannot resize a blob while writing into it, so the row first gets zeros of the full
    // length. If the upload is gone, no row changes and nothing is written.
    if (_database.Run("UPDATE files SET content = zeroblob(?) WHERE key = ? AND is_pending", size, key) > 0) {
        _database.WriteBlob("files", "content", key, source);
    }
}

std::int64_t FileTable::StoredBytes(const FileRow& upload) {
    // If the uploader has finished files of 100 and 50 bytes and the upload will replace the
    // first, the result is 50. Uploads without content add nothing.
    return _database
        .Integer("SELECT coalesce(sum(length(content)), 0) FROM files WHERE uploader = ?1 AND key <> ?2 "
                 "AND NOT (owner = ?3 AND name = ?4 AND NOT is_pending)",
                 upload.Uploader, upload.Key, upload.Owner, upload.Name)
        .value_or(0);
}

void FileTable::FinishUpload(PlayerKey owner, std::string_view name) {
    // The old file must go first, because owner, name and is_pending are unique together. After
    // that, the name can only match the upload.
    Remove(owner, name);
    _database.Run("UPDATE files SET is_pending = 0 WHERE owner = ? AND name = ?", owner, name);
}

void FileTable::AbortUpload(std::int64_t key) {
    _database.Run("DELETE FROM files WHERE key = ? AND is_pending", key);
}

void FileTable::AbortUploadsBefore(PlayerKey owner, Timestamp time) {
    _database.Run("DELETE FROM files WHERE owner = ? AND is_pending AND begun < ?", owner, time);
}

} // namespace Quorvex::Server
