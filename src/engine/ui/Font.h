#pragma once

#include <cstdint>

namespace Engine {

/// The typefaces that come with the game. A character that one lacks is taken from another, so any of them can show
/// any of the game's languages.
enum class Font : std::uint8_t { Body, BodyBold, Title, Japanese, Icons };

} // namespace Engine
