/*
 * Collects results from other threads under a lock and runs them on delivery in the order of the
 * numbers that `Open` gave out. Each `Open` needs one `Close`, because the count between them is
 * what `WaitUntilIdle` waits on.
 */
#include "engine/routines/Mailbox.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

PerRun<std::shared_ptr<Mailbox>> mailbox;

} // namespace

const std::shared_ptr<Mailbox>& Mailbox::Get() {
    if (!*mailbox) {
        *mailbox = std::make_shared<Mailbox>();
    }
    return *mailbox;
}

std::uint64_t Mailbox::Open() {
    const std::scoped_lock lock(_mutex);
    ++_outstanding;
    return _nextNumber++;
}

void Mailbox::Close(std::uint64_t number, std::function<void()> result) {
    const std::scoped_lock lock(_mutex);
    if (result && !_shutDown) {
        _results.emplace(number, std::move(result));
    }
    // Counted down even when there is no result or it is dropped, or waiting would last until its
    // limit.
    --_outstanding;
    _closed.notify_all();
}

void Mailbox::Deliver() {
    Results arrived;
    {
        const std::scoped_lock lock(_mutex);
        // Taken out so that results run without the lock: one that begins new work calls `Open`,
        // which locks the same mutex.
        arrived.swap(_results);
    }
    for (const auto& [number, result] : arrived) {
        RunGuarded(result);
    }
}

void Mailbox::WaitUntilIdle(float limitSeconds) {
    std::unique_lock lock(_mutex);
    _closed.wait_for(lock, std::chrono::duration<double>(limitSeconds), [this] { return _outstanding == 0; });
}

void Mailbox::Shutdown() {
    // Destroyed after the lock is released: a result may hold the last copy of other pending work.
    Results dropped;
    const std::scoped_lock lock(_mutex);
    _shutDown = true;
    dropped.swap(_results);
}

} // namespace Engine
