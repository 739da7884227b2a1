#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Engine {

/// Where other threads leave the results of `PendingWork` for the main thread. It may outlive its run.
class Mailbox {
public:
    /// This run's mailbox. Main thread only.
    static const std::shared_ptr<Mailbox>& Get();

    /// Counts one more piece of outstanding work and gives its number.
    std::uint64_t Open();
    /// Ends a piece of work, with or without something to run.
    void Close(std::uint64_t number, std::function<void()> result);

    void Deliver();
    void WaitUntilIdle(float limitSeconds);
    /// Drops what has arrived and whatever still will.
    void Shutdown();

private:
    using Results = std::map<std::uint64_t, std::function<void()>>;

    std::mutex _mutex;
    std::condition_variable _closed;
    Results _results;
    std::uint64_t _nextNumber = 0;
    int _outstanding = 0;
    bool _shutDown = false;
};

} // namespace Engine
