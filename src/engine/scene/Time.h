#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float PhysicsDelta = 0.02f;

    /// Game time that this frame covers; `PhysicsDelta` during a physics step.
    static float Delta() { return _state.Delta; }
    static float RealDelta() { return _state.RealDelta; }
    /// Since the run began; during a physics step, the time of that step.
    static float Now() { return static_cast<float>(_state.InStep ? _state.PhysicsNow : _state.Now); }
    /// The time of the last physics step taken, which frames run ahead of by less than a step.
    static float StepNow() { return static_cast<float>(_state.PhysicsNow); }
    static float RealNow() { return static_cast<float>(_state.RealNow); }
    static std::uint64_t Frame() { return _state.Frame; }
    /// Within a physics step.
    static bool InStep() { return _state.InStep; }

    static float Scale() { return _state.Scale; }
    /// Takes effect with the next frame. 0 pauses the game; frames still run.
    static void SetScale(float scale) { _state.Scale = scale > 0.0f ? scale : 0.0f; }

    /// Frames a second that the window's loop aims for; 0 or less leaves it to the display.
    static int TargetFrameRate() { return _state.TargetFrameRate; }
    static void SetTargetFrameRate(int rate) { _state.TargetFrameRate = rate; }

private:
    friend class World;
    friend class Scheduler;

    struct State {
        double Now = 0.0;
        double RealNow = 0.0;
        double PhysicsNow = 0.0;
        std::uint64_t Frame = 0;
        float Delta = 0.0f;
        float RealDelta = 0.0f;
        float Scale = 1.0f;
        int TargetFrameRate = 0;
        bool InStep = false;
    };

    static State _state;
};

} // namespace Engine
