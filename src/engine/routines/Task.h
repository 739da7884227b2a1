#pragma once

#include "engine/routines/Routine.h"

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace Engine {

template <class T>
class Task;

namespace Detail {

template <class T>
struct TaskState : Signal {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
    std::exception_ptr Failure;
};

/// Makes and ends the fiber of a task, whatever its result type.
struct TaskFiber {
    void Begin(std::coroutine_handle<> root);
    ~TaskFiber();

    std::shared_ptr<Fiber> Owner;
};

template <class T>
struct TaskResult : TaskFiber {
    void return_value(T value) { State->Value.emplace(std::move(value)); }
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
};

template <>
struct TaskResult<void> : TaskFiber {
    void return_void() {}
    std::shared_ptr<TaskState<void>> State = std::make_shared<TaskState<void>>();
};

} // namespace Detail

/// A coroutine that starts at once, belongs to nobody and runs to its end on the main thread, whether or not the
/// `Task` is kept; only the end of the run drops it. It outlives its caller and its `this`: take parameters by value,
/// and after each `co_await` check a `Ref` before touching an object.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskResult<T> {
        Task get_return_object() {
            this->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->State);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept {
            this->State->Complete();
            return {};
        }
        void unhandled_exception() noexcept {
            Detail::LogException();
            this->State->Failure = std::current_exception();
        }
    };

    bool IsDone() const { return _state->Done; }

    /// Only when it is done. An exception that ended the task is thrown again.
    T Result() const {
        if (_state->Failure) {
            std::rethrow_exception(_state->Failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return _state->Value.value();
        }
    }

    auto operator co_await() const {
        struct Awaiter : Detail::SignalWait {
            T await_resume() const { return Awaiting.Result(); }
            Task Awaiting;
        };
        return Awaiter{{_state}, *this};
    }

private:
    template <class>
    friend class Completion;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// Turns a callback into something to await: pass a copy as the callback and `co_await` its `GetTask()`.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    /// Resumes whoever waits, within this call. Later calls do nothing. Main thread only.
    template <class... Value>
    void operator()(Value&&... value) const {
        if (const auto state = _state; !state->Done) {
            state->Value.emplace(std::forward<Value>(value)...);
            state->Complete();
        }
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

} // namespace Engine
