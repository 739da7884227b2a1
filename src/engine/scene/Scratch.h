#pragma once

#include <utility>
#include <vector>

namespace Engine {

/// A list for the length of one call, whose memory is kept for the next call that needs one of its kind, so that a
/// path taken in every frame need not ask the heap each time. Calls within calls each borrow a list of their own. Only
/// the main thread uses it.
template <class T>
class Scratch {
public:
    Scratch() {
        std::vector<std::vector<T>>& spare = Spare();
        if (!spare.empty()) {
            _list = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~Scratch() {
        _list.clear();
        Spare().push_back(std::move(_list));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return _list; }
    std::vector<T>* operator->() { return &_list; }

private:
    /// Left to the end of the process on purpose, so that a list given back while the program shuts down finds it.
    static std::vector<std::vector<T>>& Spare() {
        static auto* spare = new std::vector<std::vector<T>>();
        return *spare;
    }

    std::vector<T> _list;
};

} // namespace Engine
