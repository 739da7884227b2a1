#pragma once

#include <utility>

namespace Quorvex {

/// Key and name. Each goes by its own name, so that a player who is lost in another language finds the way back.
inline constexpr std::pair<const char*, const char*> Languages[] = {
    {"EN", "English"}, {"DE", "Deutsch"}, {"FR", "Français"}, {"RU", "Русский"}, {"JP", "日本語"}};

} // namespace Quorvex
