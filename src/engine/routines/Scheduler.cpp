#include "engine/routines/Scheduler.h"

#include "base/Prefetch.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

PerRun<Scheduler> scheduler;

/// Frame times are floats, so sixty frames of 1/60 s can fall a hair short of a second.
constexpr double Tolerance = 1e-5;

} // namespace

Scheduler& Scheduler::Get() {
    return *scheduler;
}

void Scheduler::Keep(std::shared_ptr<Detail::Fiber> fiber) {
    if (fiber->KeptAt == Detail::Fiber::NotKept) {
        fiber->KeptAt = _fibers.size();
        _fibers.push_back(std::move(fiber));
    }
}

void Scheduler::Forget(const std::shared_ptr<Detail::Fiber>& fiber) {
    const std::size_t place = std::exchange(fiber->KeptAt, Detail::Fiber::NotKept);
    // One kept by the scheduler of an earlier run is not in this one's list.
    if (place >= _fibers.size() || _fibers[place] != fiber) {
        return;
    }
    // The caller holds the fiber, so dropping it here ends nothing.
    if (place + 1 != _fibers.size()) {
        _fibers[place] = std::move(_fibers.back());
        _fibers[place]->KeptAt = place;
    }
    _fibers.pop_back();
}

void Scheduler::Add(Detail::Fiber& fiber, Detail::WaitKind kind, float amount) {
    const Time::State& now = Time::_state;
    auto waiter = fiber.shared_from_this();
    switch (kind) {
    case Detail::WaitKind::Frames:
        _frame.push_back({std::move(waiter), now.Frame + static_cast<std::uint64_t>(amount)});
        break;
    case Detail::WaitKind::Seconds:
        _frame.push_back({std::move(waiter), now.Frame + 1, now.Now + amount - Tolerance});
        break;
    case Detail::WaitKind::RealSeconds:
        _frame.push_back({std::move(waiter), now.Frame + 1, now.RealNow + amount - Tolerance, Clock::Real});
        break;
    case Detail::WaitKind::PhysicsStep:
        _physicsStep.push_back({std::move(waiter)});
        break;
    case Detail::WaitKind::StepSeconds:
        _physicsStep.push_back({std::move(waiter), 0, now.PhysicsNow + amount - Tolerance, Clock::Step});
        break;
    case Detail::WaitKind::EndOfFrame:
        _endOfFrame.push_back({std::move(waiter)});
        break;
    }
}

void Scheduler::Run(std::vector<Entry>& queue) {
    // Most wait for a later time. Only the entry is read for those, never the scattered fiber, which a large battle
    // would have to fetch from memory for each of them in every frame.
    const auto isDue = [](const Entry& entry) {
        const Time::State& now = Time::_state;
        const double time = entry.Clock == Clock::Game   ? now.Now
                            : entry.Clock == Clock::Real ? now.RealNow
                                                         : now.PhysicsNow;
        return now.Frame >= entry.Frame && time >= entry.Time;
    };
    _running.swap(queue);
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Base::PrefetchAhead(_running, i, sizeof(Detail::Fiber),
                            [&](const Entry& later) { return isDue(later) ? later.Fiber.get() : nullptr; });
        Entry& entry = _running[i];
        if (!isDue(entry)) {
            queue.push_back(std::move(entry));
        } else {
            entry.Fiber->Resume(); // At once back for one that has been stopped.
        }
    }
    _running.clear();
}

void Scheduler::StopAll() {
    while (!_fibers.empty()) {
        const auto fiber = _fibers.back();
        Forget(fiber);
        fiber->Stop();
    }
}

} // namespace Engine
