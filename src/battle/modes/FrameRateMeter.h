#pragma once

namespace Quorvex {

/// Frames a second over the latest frames. The count restarts now and then, so that a slow start is forgotten.
class FrameRateMeter {
public:
    static constexpr int WindowFrames = 120;

    void AddFrame(float seconds) {
        _seconds += seconds;
        if (++_frames == WindowFrames) {
            _lastWindowRate = Rate();
            _seconds = 0.0f;
            _frames = 0;
        }
    }

    /// Since the last restart; right after one, that of the window before it.
    float Rate() const { return _seconds > 0.0f ? static_cast<float>(_frames) / _seconds : _lastWindowRate; }

private:
    float _seconds = 0.0f;
    int _frames = 0;
    float _lastWindowRate = 0.0f;
};

} // namespace Quorvex
