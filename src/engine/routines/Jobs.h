#pragma once

#include "engine/routines/Task.h"

#include <functional>

namespace Engine {

/// Stands for work that is under way on another thread, and brings its result back. Make it on the main thread;
/// copies may go anywhere. `World::Settle` waits until it is finished or its last copy is dropped.
class PendingWork {
public:
    PendingWork();

    /// From any thread, once: runs `onMainThread` at the start of a later frame, or never if the run has ended.
    /// Results that arrive in the same frame run in the order in which their work was begun.
    void Finish(std::function<void()> onMainThread) const;

private:
    struct Ticket;
    std::shared_ptr<Ticket> _ticket;
};

/// Runs `work` on a thread of its own, then `onMainThread` at the start of a later frame. `work` must touch nothing
/// of the scene. The end of the run waits for it.
void RunOnWorker(std::function<void()> work, std::function<void()> onMainThread);

/// `auto names = co_await OnWorker([text] { return Parse(text); });`
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> OnWorker(Work work) {
    const Completion<T> done;
    const auto result = std::make_shared<std::optional<T>>();
    RunOnWorker([work = std::move(work), result]() mutable { result->emplace(work()); },
                [done, result] { done(std::move(result->value())); });
    return done.GetTask();
}

/// Calls `body(begin, end)` for slices of 0..count on several threads and returns when all are done. Up to `grain`
/// items stay on the calling thread. The body works on plain data, never on objects or transforms.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

} // namespace Engine
