#include "app/backend/OpenTransport.h"

#include "app/Wiring.h"
#include "app/backend/EmbeddedTransport.h"
#include "app/backend/HttpTransport.h"
#include "base/Clock.h"
#include "engine/scene/World.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "server/accounts/TokenVerifier.h"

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

} // namespace

std::shared_ptr<Protocol::Transport> OpenTransport(const AppOptions& options) {
    const auto& settings = Engine::Service<Platform::Settings>();
    if (!settings.ServerUrl.empty()) {
        return std::make_shared<HttpTransport>(Engine::Service<Platform::HttpClient>(), settings.ServerUrl);
    }
    return std::make_shared<EmbeddedTransport>(Server::BackendOptions{
        .DataFolder = std::filesystem::path(Engine::Service<Platform::DataFolder>().Path()) / BackendFolder,
        .ContentFolder = ContentFolder(),
        .Clock = options.Clock,
        .SignInVerifier = std::make_shared<Server::SandboxTokenVerifier>(),
        .DefaultCountry = options.Unattended ? std::string() : CountryOfLocale(),
        .GameDataID = settings.GameDataID});
}

} // namespace Quorvex
