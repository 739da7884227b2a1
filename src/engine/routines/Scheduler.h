#pragma once

#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {

/// Keeps the routines and tasks that wait for a frame or a time, and resumes them for `World`.
class Scheduler {
public:
    static Scheduler& Get();

    void Add(Detail::Fiber& fiber, Detail::WaitKind kind, float amount);
    /// Keeps a fiber alive, whatever it waits for, until it is forgotten.
    void Keep(std::shared_ptr<Detail::Fiber> fiber);
    void Forget(const std::shared_ptr<Detail::Fiber>& fiber);

    void RunFrame() { Run(_frame); }
    void RunPhysicsStep() { Run(_physicsStep); }
    void RunEndOfFrame() { Run(_endOfFrame); }
    void StopAll();

private:
    /// The clock that an entry's `Time` is read on.
    enum class Clock : std::uint8_t { Game, Real, Step };

    struct Entry {
        std::shared_ptr<Detail::Fiber> Fiber;
        std::uint64_t Frame = 0;
        double Time = 0.0;
        Clock Clock = Clock::Game;
    };

    void Run(std::vector<Entry>& queue);

    /// In no order; each knows its place.
    std::vector<std::shared_ptr<Detail::Fiber>> _fibers;
    std::vector<Entry> _frame;
    std::vector<Entry> _physicsStep;
    std::vector<Entry> _endOfFrame;
    std::vector<Entry> _running;
};

} // namespace Engine
