/*
 * Provides the world with the services that the game looks up by type. The options choose between
 * the computer's own service and one from the caller, or between a real and a recording browser.
 * Settings, data folder or device identity that cannot be opened end the start-up with an
 * exception. The order counts where opening one service looks up another.
 */
#include "app/Wiring.h"

#include "app/backend/OpenTransport.h"
#include "base/Clock.h"
#include "core/startup/StartupNotices.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"
#include "platform/CredentialStore.h"
#include "platform/DataFolder.h"
#include "platform/DeviceIdentity.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/notifications/DesktopNotifications.h"

#include <stdexcept>

namespace Quorvex {
namespace {

using namespace Platform;

/// A failure ends the start-up with its message.
template <class T>
std::shared_ptr<T> Require(Base::Result<T> result) {
    if (!result) {
        throw std::runtime_error(result.Message());
    }
    // The result was passed by value, so its content can be moved out, and T need not be copyable.
    return std::make_shared<T>(*std::move(result));
}

std::shared_ptr<Settings> LoadSettings(const AppOptions& options) {
    const std::string& folder = options.ConfigurationFolder;
    // The settings are loaded even when the options name a server, so a faulty file ends the
    // start-up in either case.
    const std::shared_ptr<Settings> settings =
        Require(Settings::Load(folder.empty() ? Folders::Configuration() : folder));
    if (!options.ServerUrl.empty()) {
        settings->ServerUrl = options.ServerUrl;
    }
    const std::string& url = settings->ServerUrl;
    // Tested after the override, so the rule holds for an address from either source. An empty one
    // passes, since it stands for the embedded backend; a bare host name does not.
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error(fmt::format("the server's address must begin with http:// or https://, not {}", url));
    }
    return settings;
}

/// Whatever was set but not saved is written when the run ends.
std::shared_ptr<Preferences> OpenPreferences(const std::string& folder) {
    // The deleter saves when the last holder lets go, so a copy of this pointer kept beyond the
    // world would delay the save.
    std::shared_ptr<Preferences> preferences{new Preferences(folder), [](Preferences* preferences) {
                                                 preferences->Save();
                                                 delete preferences;
                                             }};
    // Damage does not end the start-up: the player gets a notice and the game goes on.
    if (preferences->WasDamaged()) {
        Engine::Service<StartupNotices>().Add("Damaged save", "This computer's settings for the game could not be "
                                                              "read. They have been set aside, and the game starts "
                                                              "with its own.");
    }
    return preferences;
}

std::shared_ptr<Browser> OpenBrowser(const AppOptions& options) {
    if (options.Unattended) {
        return std::make_shared<RecordingBrowser>();
    }
    return std::make_shared<DesktopBrowser>();
}

} // namespace

void ProvideServices(Engine::World& world, const AppOptions& options) {
    // One folder serves the data, the identity, the preferences and the system's credential store,
    // so setting DataFolder moves them together.
    const std::string folder = options.DataFolder.empty() ? Folders::Data() : options.DataFolder;

    // The service is a copy, so changes that the caller makes to its own options later do not
    // reach the run.
    world.Provide<AppOptions>(std::make_shared<AppOptions>(options));
    world.Provide<Base::Clock>(options.Clock ? options.Clock : std::make_shared<Base::SystemClock>());
    world.Provide<Settings>(LoadSettings(options));
    world.Provide<DataFolder>(Require(DataFolder::Open(folder)));
    world.Provide<DeviceIdentity>(Require(DeviceIdentity::Open(folder)));
    // Must stand before the preferences, because OpenPreferences looks this service up when the
    // save was damaged.
    world.Provide<StartupNotices>(std::make_shared<StartupNotices>());
    world.Provide<Preferences>(OpenPreferences(folder));
    world.Provide<CredentialStore>(options.Credentials ? options.Credentials : CredentialStore::OpenSystem(folder));
    world.Provide<HttpClient>(HttpClient::Create());
    world.Provide<Protocol::Transport>(OpenTransport(options));
    world.Provide<LocalNotifications>(std::make_shared<DesktopNotifications>());
    world.Provide<Browser>(OpenBrowser(options));
    ProvideAccountServices(world, options);
    ProvideStoreServices(world);
    // A silent run has no mixer service at all, so code that can do without one asks through
    // FindService and tests for null, as RegisterSounds does.
    if (options.Mixer) {
        world.Provide<Engine::Mixer>(options.Mixer);
    }
}

} // namespace Quorvex
