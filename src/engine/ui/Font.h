#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The typefaces that come with the game. A character that one lacks is taken from another, so any of them can show
/// any of the game's languages.
enum class Font : std::uint8_t { Body, BodyBold, Title, Japanese, Icons };

/// Whether the icon font has an icon of this name; share/quorvex/fonts/icons.txt lists them.
bool HasIcon(std::string_view name);

} // namespace Engine
