#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Base {
class Clock;
}

namespace Engine {
class Mixer;
}

namespace Platform {
class CredentialStore;
}

namespace Quorvex {

/// All that can differ between two runs of the game.
struct AppOptions {
    /// Empty for the user's data folder.
    std::string DataFolder;
    /// Where settings.json is looked for; empty for the user's configuration folder.
    std::string ConfigurationFolder;
    /// Overrides the setting of the same name. With neither, the game runs on its embedded backend.
    std::string ServerUrl;
    Vector2Int Size{1920, 1080};
    /// Opens the developer's console and cheats.
    bool Developer = false;
    /// A script or a test is playing: nothing may reach the desktop (browser, notifications).
    bool Unattended = false;
    std::uint64_t Seed = 1;
    /// Null for the computer's clock.
    std::shared_ptr<Base::Clock> Clock;
    /// Null for the desktop's key ring.
    std::shared_ptr<Platform::CredentialStore> Credentials;
    /// Null for silence.
    std::shared_ptr<Engine::Mixer> Mixer;
    /// False leaves the world empty but fully wired, for a test or a benchmark that builds its own scene.
    bool LoadFirstScene = true;
};

/// Reads "1280x720". Nothing for any other form, or for a size that no screen has.
std::optional<Vector2Int> ParseSize(std::string_view text);

} // namespace Quorvex
