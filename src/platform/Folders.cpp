#include "platform/Folders.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Platform::Folders {
namespace {

/// The conventions say to pass over a relative path.
const char* AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : nullptr;
}

std::string Home() {
    if (const char* home = AbsolutePathIn("HOME")) {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

std::string GameFolder(const char* variable, std::string_view underHome) {
    const char* root = AbsolutePathIn(variable);
    return root ? fmt::format("{}/quorvex", root) : fmt::format("{}/{}/quorvex", Home(), underHome);
}

} // namespace

std::string Data() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

std::string Configuration() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

std::string State() {
    return GameFolder("XDG_STATE_HOME", ".local/state");
}

} // namespace Platform::Folders
