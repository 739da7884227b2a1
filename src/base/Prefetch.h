#pragma once

#include <cstddef>
#include <iterator>

namespace Base {

/// Starts bringing an object into the cache, so that it is there by the time it is used. Null is harmless.
inline void Prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t CacheLine = 64;
    for (std::size_t offset = 0; object != nullptr && offset < bytes; offset += CacheLine) {
        __builtin_prefetch(static_cast<const char*>(object) + offset);
    }
}

/// For a loop over scattered objects that has come to `index`: prefetches one that it will reach shortly. A large
/// battle outgrows the cache, and such loops then spend most of their time waiting for memory.
template <class List, class AddressOf>
void PrefetchAhead(const List& list, std::size_t index, std::size_t bytes, AddressOf addressOf) {
    constexpr std::size_t Lead = 6;
    if (index + Lead < std::size(list)) {
        Prefetch(addressOf(list[index + Lead]), bytes);
    }
}

} // namespace Base
