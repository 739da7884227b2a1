#include "engine/routines/Jobs.h"

#include "engine/routines/Mailbox.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/PerRun.h"

#include <tbb/parallel_for.h>

#include <atomic>
#include <future>
#include <thread>

namespace Engine {
namespace {

/// Destroying one of these futures waits for its thread.
PerRun<std::vector<std::future<void>>> workers;

} // namespace

struct PendingWork::Ticket {
    ~Ticket() { Close({}); }

    void Close(std::function<void()> result) {
        if (!Closed.exchange(true)) {
            Box->Close(Number, std::move(result));
        }
    }

    std::shared_ptr<Mailbox> Box = Mailbox::Get();
    std::uint64_t Number = Box->Open();
    std::atomic<bool> Closed = false;
};

PendingWork::PendingWork() : _ticket(std::make_shared<Ticket>()) {}

void PendingWork::Finish(std::function<void()> onMainThread) const {
    _ticket->Close(std::move(onMainThread));
}

void RunOnWorker(std::function<void()> work, std::function<void()> onMainThread) {
    std::erase_if(*workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto job = [pending = PendingWork(), work = std::move(work), then = std::move(onMainThread)]() mutable {
        RunGuarded(work);
        pending.Finish(std::move(then));
    };
    workers->push_back(std::async(std::launch::async, std::move(job)));
}

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body) {
    if (count <= grain) {
        body(0, count);
        return;
    }
#ifdef QUORVEX_THREAD_SANITIZE
    // The race checker cannot see how oneTBB, which is not built for it, hands work from thread to thread. Here the
    // slices run at once on threads of their own, whose start and end it sees, so that what it checks is the body.
    const std::size_t most = std::max<std::size_t>(count / std::max<std::size_t>(grain, 1), 1);
    const std::size_t threads = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 2U), most);
    std::vector<std::jthread> slices;
    for (std::size_t slice = 0; slice < threads; ++slice) {
        slices.emplace_back(body, count * slice / threads, count * (slice + 1) / threads);
    }
#else
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, std::max<std::size_t>(grain, 1)),
                      [&](const tbb::blocked_range<std::size_t>& slice) { body(slice.begin(), slice.end()); });
#endif
}

} // namespace Engine
