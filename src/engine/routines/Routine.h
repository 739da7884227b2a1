#pragma once

#include "engine/routines/BlockPool.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

struct Fiber;

/// Something that coroutines can wait for.
struct Signal {
    /// Resumes the waiters within this call.
    void Complete();

    std::vector<std::shared_ptr<Fiber>, BlockAllocator<std::shared_ptr<Fiber>>> Waiters;
    bool Done = false;
};

/// One running routine or task, with the routines nested in it.
struct Fiber : Signal, std::enable_shared_from_this<Fiber> {
    /// A new fiber, whose memory comes from `BlockPool`.
    static std::shared_ptr<Fiber> Make() { return std::allocate_shared<Fiber>(BlockAllocator<Fiber>()); }

    void Resume();
    /// Destroys its frames, at once or, while it is running, at its next wait.
    void Stop();

    std::coroutine_handle<> Root;
    /// The innermost coroutine, which is the one that waits.
    std::coroutine_handle<> Leaf;
    /// Its place among those that `Scheduler` keeps alive.
    std::size_t KeptAt = NotKept;
    bool Running = false;
    bool Stopped = false;

    static constexpr std::size_t NotKept = ~std::size_t{0};
};

enum class WaitKind : std::uint8_t { Frames, Seconds, RealSeconds, PhysicsStep, StepSeconds, EndOfFrame };

void Schedule(Fiber& fiber, WaitKind kind, float amount);
/// Logs the exception that is being handled as an error.
void LogException() noexcept;

struct Wait {
    bool await_ready() const noexcept { return Kind == WaitKind::Frames && Amount <= 0.0f; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Schedule(*waiter.promise().Owner, Kind, Amount);
    }
    void await_resume() const noexcept {}

    WaitKind Kind;
    float Amount;
};

struct SignalWait {
    bool await_ready() const noexcept { return !Awaited || Awaited->Done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Awaited->Waiters.push_back(waiter.promise().Owner->shared_from_this());
    }
    void await_resume() const noexcept {}

    std::shared_ptr<Signal> Awaited;
};

} // namespace Detail

// What a routine or a task can `co_await`, besides a `Routine`, a `RoutineHandle` and a `Task`.

/// Resumes after the `OnFrame` hooks of a later frame. Waiting for 0 frames does not wait.
[[nodiscard]] inline Detail::Wait Frames(int count) {
    return {Detail::WaitKind::Frames, static_cast<float>(count)};
}
[[nodiscard]] inline Detail::Wait NextFrame() {
    return Frames(1);
}
/// Game time; always at least one frame.
[[nodiscard]] inline Detail::Wait Seconds(float seconds) {
    return {Detail::WaitKind::Seconds, seconds};
}
[[nodiscard]] inline Detail::Wait RealSeconds(float seconds) {
    return {Detail::WaitKind::RealSeconds, seconds};
}
[[nodiscard]] inline Detail::Wait PhysicsStep() {
    return {Detail::WaitKind::PhysicsStep, 0.0f};
}
/// Game time counted in physics steps: resumes in the first step that lies at least `seconds` after the last step
/// taken, and always in a later one. So what waits this way keeps time with the steps at any frame rate.
[[nodiscard]] inline Detail::Wait StepSeconds(float seconds) {
    return {Detail::WaitKind::StepSeconds, seconds};
}
/// After drawing and before destruction; asked for from there, it is the end of the next frame.
[[nodiscard]] inline Detail::Wait EndOfFrame() {
    return {Detail::WaitKind::EndOfFrame, 0.0f};
}

/// A coroutine that is stepped with the frames and dies with the component that hosts it. Calling the function runs
/// nothing: hand the result to `Component::StartRoutine`, or `co_await` it to run it as part of the caller.
/// Take parameters by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
        static void* operator new(std::size_t size) { return BlockPool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

        Detail::Fiber* Owner = nullptr;
        std::coroutine_handle<> Caller;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        return Enter(*caller.promise().Owner, caller);
    }
    void await_resume() const noexcept {}

private:
    friend class Component;

    explicit Routine(Handle handle) : _handle(handle) {}
    std::coroutine_handle<> Enter(Detail::Fiber& fiber, std::coroutine_handle<> caller) noexcept;

    Handle _handle;
};

/// A started routine. `co_await` on it resumes when the routine has ended, or in the frame after it was stopped (in
/// the next physics step, when a step stopped it).
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless on one that has ended or never was. A routine that stops itself runs on to its next wait.
    void Stop();

    Detail::SignalWait operator co_await() const { return {_fiber.lock()}; }

private:
    friend class Component;

    std::weak_ptr<Detail::Fiber> _fiber;
};

/// Asks once a frame, starting now, until `condition` holds.
template <class Condition>
Routine WaitUntil(Condition condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

} // namespace Engine
