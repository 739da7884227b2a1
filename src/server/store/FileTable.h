#pragma once

#include "server/store/Keys.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

class Database;

struct FileRow {
    /// Never reused, so an address cannot come to mean another file.
    std::int64_t Key = 0;
    std::string Name;
    PlayerKey Uploader{};
    Timestamp Begun = 0;
    /// In bytes; absent until the content has arrived.
    std::optional<std::int64_t> Size;
    PlayerKey Owner{};
};

/// The players' files. They live in the database, so a name never becomes a path. An upload is pending, beside the
/// file that it will replace, until it is finished.
class FileTable {
public:
    explicit FileTable(Database& database) : _database(database) {}

    std::vector<FileRow> All(PlayerKey owner);
    std::optional<std::string> Content(std::int64_t key);
    void Remove(PlayerKey owner, std::string_view name);
    /// How many other names the owner's own files and uploads take.
    int CountOwnNames(PlayerKey owner, std::string_view except);

    /// Replaces a pending upload of that name, and returns the new one's key.
    std::int64_t BeginUpload(PlayerKey owner, std::string_view name, PlayerKey uploader, Timestamp time);
    std::optional<FileRow> FindUpload(PlayerKey owner, std::string_view name);
    std::optional<FileRow> FindUpload(std::int64_t key);
    void FillUpload(std::int64_t key, std::string_view content);
    /// Fills the upload from a file, which may be larger than is wise to hold in memory.
    void FillUploadFrom(std::int64_t key, const std::filesystem::path& file);
    /// The bytes of what the uploader has stored, for anyone, but for `upload` and the file that it will replace.
    std::int64_t StoredBytes(const FileRow& upload);
    void FinishUpload(PlayerKey owner, std::string_view name);
    void AbortUpload(std::int64_t key);
    void AbortUploadsBefore(PlayerKey owner, Timestamp time);

private:
    Database& _database;
};

} // namespace Quorvex::Server
