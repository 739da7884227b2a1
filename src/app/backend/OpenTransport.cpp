#include "app/backend/OpenTransport.h"

#include "app/Wiring.h"
#include "app/backend/EmbeddedTransport.h"
#include "app/backend/HttpTransport.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/startup/StartupNotices.h"
#include "engine/scene/World.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "server/accounts/TokenVerifier.h"
#include "server/store/Store.h"

#include <cstdlib>

namespace Quorvex {

namespace {

/// A folder of its own, because deleting an account wipes the files that lie directly in the data folder.
constexpr const char* BackendFolder = "backend";

/// The "DE" of "de_DE.UTF-8"; empty when the locale names no country.
std::string CountryOfLocale() {
    const char* variable = std::getenv("LANG");
    const std::string_view locale = variable ? variable : "";
    const std::size_t separator = locale.find('_');
    return separator == locale.npos ? std::string() : std::string(locale.substr(separator + 1, 2));
}

void Tell(std::string title, std::string text) {
    if (auto* notices = Engine::FindService<StartupNotices>()) {
        notices->Add(std::move(title), std::move(text));
    }
}

/// Keeps a damaged database, and its journal, under a name that no later start uses.
void SetAside(const std::filesystem::path& folder) {
    const std::string file = (folder / Server::Store::FileName).string();
    for (const std::string& part : {file, file + "-wal"}) {
        if (!Base::Files::Exists(part)) {
            continue;
        }
        if (const Base::Result<std::string> keptAs = Base::Files::SetAside(part)) {
            Base::Log::Warning("{} has been set aside as {}", part, *keptAs);
        } else {
            Base::Log::Error("{}", keptAs.Message());
        }
    }
    // The shared-memory index belongs to the journal, and is made anew.
    if (const std::string index = file + "-shm"; Base::Files::Exists(index)) {
        if (const Base::Result<> removed = Base::Files::Remove(index); !removed) {
            Base::Log::Error("{}", removed.Message());
        }
    }
}

/// The embedded backend on the folder's database. One that is damaged is set aside for a new one; where none can be
/// written, the backend keeps its database in a temporary folder, in memory where the system has one, which goes when
/// the game ends.
std::shared_ptr<Protocol::Transport> OpenEmbedded(Server::BackendOptions options) {
    const std::filesystem::path file = options.DataFolder / Server::Store::FileName;
    std::error_code ignored;
    const bool existed = std::filesystem::exists(file, ignored);
    try {
        try {
            return std::make_shared<EmbeddedTransport>(options);
        } catch (const Server::DatabaseError& error) {
            if (!error.IsDamage()) {
                throw;
            }
            Base::Log::Warning("{}", error.what());
            SetAside(options.DataFolder);
            Tell("Damaged save", "The game's database on this computer could not be read. It has been kept beside "
                                 "the new one that the game has started with.");
            return std::make_shared<EmbeddedTransport>(options);
        }
    } catch (const Server::DatabaseError& error) {
        Base::Log::Warning("{}", error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        Base::Log::Warning("{}", error.what());
    }
    if (!existed) {
        // What a failed first start began would be met as damage at the next.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix, ignored);
        }
    }
    Tell("Saving failed", "The game cannot save on this computer, perhaps because the disk is full. Your saved files "
                          "are as they were, but nothing from this game will be kept.");
    const std::filesystem::path memory = "/dev/shm";
    const auto scratch = std::filesystem::is_directory(memory, ignored)
                             ? std::make_shared<const Base::Files::TemporaryFolder>(memory)
                             : std::make_shared<const Base::Files::TemporaryFolder>();
    options.DataFolder = scratch->Path();
    return std::make_shared<EmbeddedTransport>(std::move(options), scratch);
}

} // namespace

std::shared_ptr<Protocol::Transport> OpenTransport(const AppOptions& options) {
    const auto& settings = Engine::Service<Platform::Settings>();
    if (!settings.ServerUrl.empty()) {
        return std::make_shared<HttpTransport>(Engine::Service<Platform::HttpClient>(), settings.ServerUrl);
    }
    return OpenEmbedded(Server::BackendOptions{
        .DataFolder = std::filesystem::path(Engine::Service<Platform::DataFolder>().Path()) / BackendFolder,
        .ContentFolder = ContentFolder(),
        .Clock = options.Clock,
        .SignInVerifier = std::make_shared<Server::SandboxTokenVerifier>(),
        .DefaultCountry = options.Unattended ? std::string() : CountryOfLocale(),
        .GameDataID = settings.GameDataID,
        .CheckIntegrity = true});
}

} // namespace Quorvex
