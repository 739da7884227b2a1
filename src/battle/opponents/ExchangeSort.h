#pragma once

#include <functional>
#include <iterator>
#include <utility>

namespace Quorvex {

/// Sorts by falling key. The fleets and fits that come out depend on where this very sort leaves equal items, so no
/// library sort can stand in for it.
template <class List, class Key>
void ExchangeSortDescending(List& list, Key key) {
    for (auto first = std::begin(list); first != std::end(list); ++first) {
        for (auto later = std::next(first); later != std::end(list); ++later) {
            if (std::invoke(key, *first) < std::invoke(key, *later)) {
                std::swap(*first, *later);
            }
        }
    }
}

} // namespace Quorvex
