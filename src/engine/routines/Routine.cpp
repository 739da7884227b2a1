/*
 * Steps coroutines through fibers. Resuming a fiber continues its innermost coroutine; a nested
 * routine starts within its caller's step and passes control straight back when it ends. Stopping
 * only marks a fiber that is running, and `Resume` destroys the frames once control has returned
 * to it.
 */
#include "engine/routines/Routine.h"

#include "base/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/Task.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace Detail {

void Signal::Complete() {
    // Set before the waiters run, so one that awaits this signal again goes straight on.
    Done = true;
    for (const auto& waiter : std::exchange(Waiters, {})) {
        waiter->Resume();
    }
}

void Fiber::Resume() {
    if (Stopped) {
        return;
    }
    Running = true;
    Leaf.resume();
    Running = false;

    // A task that has ended has destroyed its own frame and cleared `Root`.
    if (Root && (Stopped || Root.done())) {
        const auto self = shared_from_this();
        // Waiters of a routine that ended are taken out here to be resumed at once. Those of a
        // stopped one stay in the list, for `Stop` to schedule them for later.
        auto waiters = Stopped ? decltype(Waiters)() : std::exchange(Waiters, {});
        Stop();
        for (const auto& waiter : waiters) {
            waiter->Resume();
        }
    }
}

void Fiber::Stop() {
    Stopped = true;
    // A frame must not be destroyed while it executes, so `Resume` calls this again after the
    // coroutine suspends.
    if (Running || !Root) {
        return;
    }
    const auto self = shared_from_this();
    Done = true;
    // Cleared before the frames go, so a destructor in them that stops this fiber again returns
    // early. Nested routines are destroyed along with the frames that hold them.
    std::exchange(Root, nullptr).destroy();
    Scheduler::Get().Forget(self);
    // What waits for a routine that a physics step stops goes on in the next step, so that it keeps time with steps.
    for (const auto& waiter : std::exchange(Waiters, {})) {
        if (Time::InStep()) {
            Schedule(*waiter, WaitKind::PhysicsStep, 0.0f);
        } else {
            Schedule(*waiter, WaitKind::Frames, 1.0f);
        }
    }
}

void Schedule(Fiber& fiber, WaitKind kind, float amount) {
    Scheduler::Get().Add(fiber, kind, amount);
}

void LogException() noexcept {
    try {
        // Rethrows the current exception to learn its type, so this may only be called from within
        // a handler.
        throw;
    } catch (const std::exception& error) {
        Base::Log::Error("Unhandled exception: {}", error.what());
    } catch (...) {
        Base::Log::Error("Unhandled exception");
    }
}

void TaskFiber::Begin(std::coroutine_handle<> root) {
    Owner = Fiber::Make();
    Owner->Root = root;
    Owner->Leaf = root;
    Scheduler::Get().Keep(Owner);
}

TaskFiber::~TaskFiber() {
    Owner->Root = nullptr;
    Owner->Stopped = true;
    Scheduler::Get().Forget(Owner);
}

} // namespace Detail

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.Caller || promise.Owner->Stopped) {
        // Hands control back to `Fiber::Resume`, either because the outermost routine has ended or
        // because a stopped fiber must not continue its caller.
        return std::noop_coroutine();
    }
    promise.Owner->Leaf = promise.Caller;
    return promise.Caller;
}

void Routine::promise_type::unhandled_exception() noexcept {
    Detail::LogException();
    // An exception ends the whole fiber, not just the nested routine: callers are not resumed and
    // cannot catch it.
    Owner->Stopped = true;
}

std::coroutine_handle<> Routine::Enter(Detail::Fiber& fiber, std::coroutine_handle<> caller) noexcept {
    if (fiber.Stopped) {
        return std::noop_coroutine();
    }
    _handle.promise().Owner = &fiber;
    _handle.promise().Caller = caller;
    fiber.Leaf = _handle;
    return _handle;
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && !fiber->Stopped;
}

void RoutineHandle::Stop() {
    if (const auto fiber = std::exchange(_fiber, {}).lock()) {
        fiber->Stop();
    }
}

} // namespace Engine
