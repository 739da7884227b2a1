#pragma once

#include <cstdint>
#include <string>

// Numbers as players read them. The forms are the same in every language and locale.
namespace Base {

/// Up to seven significant digits and no separators: "1250", "0.3", "1.5E+10".
std::string FormatGeneral(float value);
/// Thousands grouped by commas, and exactly `decimals` decimals; halves round away from zero.
std::string FormatGrouped(double value, int decimals);
/// "12,346".
inline std::string FormatN0(double value) {
    return FormatGrouped(value, 0);
}
/// "12,345.68".
inline std::string FormatN2(double value) {
    return FormatGrouped(value, 2);
}

/// "62:05" for 3725 seconds. Negative times read as zero.
std::string FormatMinutesSeconds(std::int64_t seconds);
/// "01:02:05" for 3725 seconds; hours do not wrap. Negative times read as zero.
std::string FormatHoursMinutesSeconds(std::int64_t seconds);

/// The nearest integer; halves go to the even one. Beyond the range of `int` it is the nearest end, and 0 for NaN.
int RoundHalfToEven(double value);

} // namespace Base
