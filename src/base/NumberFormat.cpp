/*
 * Formats numbers and times as text, without regard to locale, and rounds to `int`.
 */
#include "base/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Base {

std::string FormatGeneral(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatGrouped(double value, int decimals) {
    if (!std::isfinite(value)) {
        return FormatGeneral(static_cast<float>(value));
    }
    const double scale = std::pow(10.0, decimals);
    // Rounds before formatting, since `fmt` would take an exact half to the even digit: 2.5
    // without decimals must give 3.
    const double rounded = std::round(std::abs(value) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    constexpr std::size_t GroupSize = 3;
    // Works from the right, so earlier insertions do not shift later places: `1234567` gets commas
    // at 4 and then 1.
    for (std::size_t digits = std::min(text.find('.'), text.size()); digits > GroupSize;) {
        digits -= GroupSize;
        text.insert(digits, 1, ',');
    }
    // Keeps -0.4 without decimals from reading as `-0`.
    return value < 0 && rounded != 0 ? '-' + text : text;
}

std::string FormatMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatHoursMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{}", seconds / 3600, FormatMinutesSeconds(seconds % 3600));
}

int RoundHalfToEven(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) {
        return 0;
    }
    // Clamped first, since casting a `double` beyond `int` is undefined.
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

} // namespace Base
