#pragma once

#include "base/DateTime.h"

#include <atomic>

namespace Base {

/// Tells the calendar time. It is handed in, so that a test or a script can move it. Safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// The computer's clock.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that stands still until it is moved.
class ManualClock final : public Clock {
public:
    /// Starts at noon on Monday, 6 January 2025.
    ManualClock();
    explicit ManualClock(DateTime start) { Set(start); }

    DateTime Now() const override { return DateTime::FromUnixMilliseconds(_unixMilliseconds); }
    void Set(DateTime now) { _unixMilliseconds = now.UnixMilliseconds(); }
    void Advance(TimeSpan span) { _unixMilliseconds += span.TotalMilliseconds(); }

private:
    std::atomic<std::int64_t> _unixMilliseconds = 0;
};

} // namespace Base
