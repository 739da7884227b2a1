#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <vector>

namespace Quorvex::Server {

/// Hands items from any thread to the threads that wait for them, in order.
template <class Item>
class WorkQueue {
public:
    void Add(Item item) {
        {
            const std::scoped_lock lock(_mutex);
            _items.push_back(std::move(item));
        }
        _changed.notify_one();
    }

    /// Waits for at least one item and takes up to `limit`; takes none once the queue is closed and empty.
    std::vector<Item> Take(std::size_t limit) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isClosed || !_items.empty(); });
        const auto end = _items.begin() + static_cast<std::ptrdiff_t>(std::min(limit, _items.size()));
        std::vector<Item> taken(std::make_move_iterator(_items.begin()), std::make_move_iterator(end));
        _items.erase(_items.begin(), end);
        return taken;
    }

    std::size_t Size() const {
        const std::scoped_lock lock(_mutex);
        return _items.size();
    }

    void Close() {
        {
            const std::scoped_lock lock(_mutex);
            _isClosed = true;
        }
        _changed.notify_all();
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Item> _items;
    bool _isClosed = false;
};

} // namespace Quorvex::Server
