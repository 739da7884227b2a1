#pragma once

namespace Quorvex {

/// Frames a second over the latest frames. The count restarts now and then, so that a slow start is forgotten.
///
/// Frame times arrive as floats, which hold about seven digits: a steady 58 frames a second comes in as durations a
/// little short of 1/58 s. The sum is kept in double, so that it adds no error of its own, and `Above` and `Below`
/// treat a rate that agrees with the bound to a millionth as equal to it.
class FrameRateMeter {
public:
    static constexpr int WindowFrames = 120;
    static constexpr double Resolution = 1e-6;

    void AddFrame(float seconds) {
        _seconds += seconds;
        if (++_frames == WindowFrames) {
            _lastWindowRate = Rate();
            _seconds = 0.0;
            _frames = 0;
        }
    }

    /// Since the last restart; right after one, that of the window before it.
    double Rate() const { return _seconds > 0.0 ? _frames / _seconds : _lastWindowRate; }

    bool Above(double rate) const { return Rate() > rate * (1.0 + Resolution); }
    bool Below(double rate) const { return Rate() < rate * (1.0 - Resolution); }

private:
    double _seconds = 0.0;
    int _frames = 0;
    double _lastWindowRate = 0.0;
};

} // namespace Quorvex
