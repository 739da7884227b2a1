#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Quorvex::Server {

/// How much of a `FairShareQueue` may be waiting or under way at a time.
struct ShareLimits {
    int PerSource = 0;
    int PerOwner = 0;
    int InAll = 0;
};

/// Hands slow work from any thread to the threads that do it, taking turns among the sources that are waiting, so
/// that a source that sends much waits behind itself. A source, or the owner that the work is for, has at most a
/// small share waiting or under way at a time, and the queue refuses what goes beyond it.
template <class Item>
class FairShareQueue {
public:
    /// What a thread took: it counts against its source and owner until it is handed back to `Finish`.
    struct Taken {
        Item Work;
        std::string Source;
        std::string Owner;
    };

    explicit FairShareQueue(ShareLimits limits) : _limits(limits) {}

    /// Gives `item` back when the source, the owner or the queue has no room left.
    std::optional<Item> Add(const std::string& source, const std::string& owner, Item item) {
        {
            const std::scoped_lock lock(_mutex);
            int& bySource = _bySource[source];
            int& byOwner = _byOwner[owner];
            if (bySource >= _limits.PerSource || byOwner >= _limits.PerOwner || _inAll >= _limits.InAll) {
                Release(source, owner, 0);
                return item;
            }
            ++bySource;
            ++byOwner;
            ++_inAll;
            _waiting[source].push_back({std::move(item), source, owner});
        }
        _changed.notify_one();
        return std::nullopt;
    }

    /// Waits for work, from the source after the one served last; nothing once the queue is closed and empty.
    std::optional<Taken> Take() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isClosed || !_waiting.empty(); });
        if (_waiting.empty()) {
            return std::nullopt;
        }
        auto next = _waiting.upper_bound(_servedLast);
        if (next == _waiting.end()) {
            next = _waiting.begin();
        }
        _servedLast = next->first;
        Taken taken = std::move(next->second.front());
        next->second.pop_front();
        if (next->second.empty()) {
            _waiting.erase(next);
        }
        return taken;
    }

    void Finish(const Taken& taken) {
        const std::scoped_lock lock(_mutex);
        Release(taken.Source, taken.Owner, 1);
    }

    void Close() {
        {
            const std::scoped_lock lock(_mutex);
            _isClosed = true;
        }
        _changed.notify_all();
    }

private:
    /// Forgets the counts that fall to nothing, so that the maps hold only who has work.
    void Release(const std::string& source, const std::string& owner, int count) {
        if (const auto found = _bySource.find(source); (found->second -= count) <= 0) {
            _bySource.erase(found);
        }
        if (const auto found = _byOwner.find(owner); (found->second -= count) <= 0) {
            _byOwner.erase(found);
        }
        _inAll -= count;
    }

    const ShareLimits _limits;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, std::deque<Taken>> _waiting;
    std::map<std::string, int> _bySource;
    std::map<std::string, int> _byOwner;
    std::string _servedLast;
    int _inAll = 0;
    bool _isClosed = false;
};

} // namespace Quorvex::Server
