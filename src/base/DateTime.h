#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A signed length of time, exact to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    static constexpr TimeSpan FromSeconds(double seconds) {
        return TimeSpan(static_cast<std::int64_t>(seconds * 1000 + (seconds < 0 ? -0.5 : 0.5)));
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t TotalMilliseconds() const { return _milliseconds; }
    /// Truncated towards zero. The time since year 1 does not fit an `int`.
    constexpr std::int64_t WholeSeconds() const { return _milliseconds / 1000; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalMinutes() / 60; }
    constexpr double TotalDays() const { return TotalHours() / 24; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_milliseconds + other._milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_milliseconds - other._milliseconds); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    constexpr TimeSpan operator*(std::int64_t factor) const { return TimeSpan(_milliseconds * factor); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    std::int64_t _milliseconds = 0;
};

/// A moment in UTC, exact to the millisecond. The default is the earliest: midnight of 1 January of year 1.
class DateTime {
public:
    struct Parts {
        int Year = 1;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
        int Millisecond = 0;
    };

    constexpr DateTime() = default;
    /// `DateTime::From({2025, 3, 14, 12, 30})`.
    static DateTime From(const Parts& parts);
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        return DateTime(UnixEpoch + milliseconds);
    }
    /// Reads ISO 8601: a date, then optionally a time, a fraction and "Z" or an offset. No zone means UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t UnixMilliseconds() const { return _milliseconds - UnixEpoch; }
    Parts Split() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;

    /// "2025-03-14T12:30:00.25Z": the fraction loses its trailing zeros, and goes when it is 0.
    std::string ToIso() const;
    /// "14.03.2025".
    std::string ToDayMonthYear() const;

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_milliseconds + span.TotalMilliseconds()); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(DateTime earlier) const {
        return TimeSpan::FromMilliseconds(_milliseconds - earlier._milliseconds);
    }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t UnixEpoch = 62'135'596'800'000;

    constexpr explicit DateTime(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    std::int64_t _milliseconds = 0;
};

} // namespace Base

namespace Quorvex {

using Base::DateTime;
using Base::TimeSpan;

} // namespace Quorvex
