#include "engine/window/FramePacer.h"

#include <thread>

namespace Engine {

float FramePacer::NextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from adding up; lost time is not made up for.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_previous, now)).count();
}

} // namespace Engine
