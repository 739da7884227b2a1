#pragma once

#include <chrono>

namespace Engine {

/// Keeps a loop to a frame rate by sleeping, and measures how long each frame really took.
class FramePacer {
public:
    /// Sleeps until the next frame is due and gives the seconds since the previous call returned.
    /// A rate of 0 or less sets no limit.
    float NextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _previous = Clock::now();
    Clock::time_point _due = _previous;
};

} // namespace Engine
