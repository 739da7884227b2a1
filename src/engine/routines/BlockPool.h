#pragma once

#include <cstddef>
#include <new>

namespace Engine {

/// Small blocks that the main thread takes and gives back in every frame, such as the frames of routines and their
/// fibers. Given-back blocks wait in a list of their size for the next taker, so once a battle has reached its pace
/// nothing more is asked of the heap. Its memory is kept for the run. Larger blocks come from the heap as usual. In a
/// build that checks addresses, every block comes from the heap, so that a use after release is still caught.
class BlockPool {
public:
    static void* Take(std::size_t size);
    /// `size` is the one it was taken with.
    static void Give(void* block, std::size_t size) noexcept;
    /// Blocks that this thread has taken and not given back, for tests.
    static std::size_t Lent();
};

/// Lets a standard container or `std::allocate_shared` take its memory from `BlockPool`.
template <class T>
struct BlockAllocator {
    using value_type = T;
    /// One element, which may well be a pointer, as in the lists of a scene's objects: an array of one has its size.
    static constexpr std::size_t ElementSize = sizeof(T[1]);

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * ElementSize)); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Give(block, count * ElementSize); }

    template <class U>
    bool operator==(const BlockAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

} // namespace Engine
