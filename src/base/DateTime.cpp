#include "base/DateTime.h"

#include <fmt/format.h>

#include <chrono>

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;

chrono::year_month_day CalendarDate(const DateTime::Parts& parts) {
    return chrono::year(parts.Year) / parts.Month / parts.Day;
}

chrono::sys_days DayOf(DateTime moment) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(moment.UnixMilliseconds())));
}

/// Takes the pieces of an ISO 8601 text from the front.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Take(char expected) {
        if (!_rest.starts_with(expected)) {
            return false;
        }
        _rest.remove_prefix(1);
        return true;
    }

    bool Number(int digits, int min, int max, int& value) {
        value = 0;
        for (int i = 0; i < digits; ++i) {
            if (AtEnd() || _rest.front() < '0' || _rest.front() > '9') {
                return false;
            }
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        return value >= min && value <= max;
    }

    bool Date(DateTime::Parts& parts) {
        return Number(4, 1, LastYear, parts.Year) && Take('-') && Number(2, 1, 12, parts.Month) && Take('-') &&
               Number(2, 1, 31, parts.Day) && CalendarDate(parts).ok();
    }

    bool Time(DateTime::Parts& parts) {
        if (!Number(2, 0, 23, parts.Hour) || !Take(':') || !Number(2, 0, 59, parts.Minute)) {
            return false;
        }
        if (Take(':') && !Number(2, 0, 59, parts.Second)) {
            return false;
        }
        return !Take('.') || Fraction(parts.Millisecond);
    }

    bool Zone(int& minutesAhead) {
        const bool behind = Take('-');
        if (!behind && !Take('+')) {
            Take('Z');
            return true;
        }
        int hours = 0;
        int minutes = 0;
        if (!Number(2, 0, 23, hours)) {
            return false;
        }
        if ((Take(':') || !AtEnd()) && !Number(2, 0, 59, minutes)) {
            return false;
        }
        minutesAhead = (hours * 60 + minutes) * (behind ? -1 : 1);
        return true;
    }

private:
    bool Fraction(int& milliseconds) {
        bool any = false;
        for (int digit = 0, weight = 100; Number(1, 0, 9, digit); weight /= 10) {
            milliseconds += digit * weight;
            any = true;
        }
        return any;
    }

    std::string_view _rest;
};

} // namespace

DateTime DateTime::From(const Parts& parts) {
    const chrono::milliseconds sinceEpoch = chrono::sys_days(CalendarDate(parts)).time_since_epoch() +
                                            chrono::hours(parts.Hour) + chrono::minutes(parts.Minute) +
                                            chrono::seconds(parts.Second) + chrono::milliseconds(parts.Millisecond);
    return FromUnixMilliseconds(sinceEpoch.count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    Parts parts;
    int minutesAhead = 0;
    if (!scanner.Date(parts)) {
        return std::nullopt;
    }
    if ((scanner.Take('T') || scanner.Take(' ')) && !(scanner.Time(parts) && scanner.Zone(minutesAhead))) {
        return std::nullopt;
    }
    if (!scanner.AtEnd()) {
        return std::nullopt;
    }
    // An offset must not push the moment out of the years that can be written back.
    const DateTime latest = From({LastYear, 12, 31, 23, 59, 59, 999});
    return std::clamp(From(parts) - TimeSpan::FromMinutes(minutesAhead), DateTime(), latest);
}

DateTime::Parts DateTime::Split() const {
    const chrono::year_month_day date(DayOf(*this));
    const chrono::hh_mm_ss time(chrono::milliseconds((*this - Date()).TotalMilliseconds()));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(chrono::milliseconds(DayOf(*this).time_since_epoch()).count());
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

std::string DateTime::ToIso() const {
    const Parts parts = Split();
    if (parts.Year < 0 || parts.Year > LastYear) {
        std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.Year, parts.Month, parts.Day,
                                       parts.Hour, parts.Minute, parts.Second);
        if (parts.Millisecond != 0) {
            text += fmt::format(".{:03}", parts.Millisecond);
            text.erase(text.find_last_not_of('0') + 1);
        }
        return text + 'Z';
    }
    // Written digit by digit: records hold many dates, and every save writes them all.
    std::string text = "0000-00-00T00:00:00.000Z";
    const auto put = [&text](std::size_t end, int value) {
        for (std::size_t at = end; value != 0; value /= 10) {
            text[--at] = static_cast<char>('0' + value % 10);
        }
    };
    put(4, parts.Year);
    put(7, parts.Month);
    put(10, parts.Day);
    put(13, parts.Hour);
    put(16, parts.Minute);
    put(19, parts.Second);
    if (parts.Millisecond == 0) {
        text.erase(19, 4);
    } else {
        put(23, parts.Millisecond);
        const std::size_t end = text.find_last_not_of('0', 22) + 1;
        text.erase(end, 23 - end);
    }
    return text;
}

std::string DateTime::ToDayMonthYear() const {
    const Parts parts = Split();
    return fmt::format("{:02}.{:02}.{:04}", parts.Day, parts.Month, parts.Year);
}

} // namespace Base
