#include "server/store/Store.h"

#include "server/store/Migrations.h"

#include <fcntl.h>
#include <unistd.h>

namespace Quorvex::Server {

namespace {

/// The folder and the database are the server's user's alone, also where they were made before. SQLite gives its
/// journal files the database's permissions.
std::string PrepareFile(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    const fs::path file = folder / Store::FileName;
    if (const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); descriptor >= 0) {
        close(descriptor);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code missing;
        fs::permissions(fs::path(file.string() + suffix), fs::perms::owner_read | fs::perms::owner_write, missing);
    }
    return file.string();
}

} // namespace

Store::Store(const std::filesystem::path& folder, bool checkIntegrity) try : Database(PrepareFile(folder)) {
    if (checkIntegrity) {
        Database.CheckIntegrity();
    }
    Migrate(Database);
} catch (const DatabaseError& error) {
    throw DatabaseError(
        fmt::format("The database {} cannot be opened: {}.", (folder / FileName).string(), error.what()),
        error.IsFull(), error.IsDamage());
}

} // namespace Quorvex::Server
