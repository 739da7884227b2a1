#pragma once

#include <string>

/// The game's own folders by the XDG conventions. Nothing is created here.
namespace Platform::Folders {

/// Saves, preferences and the embedded backend's database: `~/.local/share/quorvex`.
std::string Data();
/// The settings file: `~/.config/quorvex`.
std::string Configuration();
/// Analytics events and the crash log: `~/.local/state/quorvex`.
std::string State();

} // namespace Platform::Folders
