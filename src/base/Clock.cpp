#include "base/Clock.h"

#include <chrono>

namespace Base {

DateTime SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

ManualClock::ManualClock() : ManualClock(DateTime::From({.Year = 2025, .Month = 1, .Day = 6, .Hour = 12})) {}

} // namespace Base
