#include "server/store/Store.h"

#include "server/store/Migrations.h"

namespace Quorvex::Server {

namespace {

std::string PrepareFile(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return ":memory:";
    }
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return (folder / Store::FileName).string();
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
        error.IsDamage());
}

} // namespace Quorvex::Server
