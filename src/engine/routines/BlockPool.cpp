#include "engine/routines/BlockPool.h"

#include <algorithm>
#include <array>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEX_PLAIN_BLOCKS
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEX_PLAIN_BLOCKS
#endif

namespace Engine {
namespace {

/// Blocks come in steps of this size, which keeps every block aligned as `operator new` would.
constexpr std::size_t Step = alignof(std::max_align_t) > 16 ? alignof(std::max_align_t) : 16;
constexpr std::size_t Largest = 2048;
/// A list that runs dry takes as many blocks again as it has made so far, between these bounds, so that a battle
/// whose pace keeps rising asks the heap ever more rarely.
constexpr std::size_t FewestPerChunk = 32;
constexpr std::size_t LargestChunk = 256 * 1024;
#ifdef QUORVEX_PLAIN_BLOCKS
constexpr bool Plain = true;
#else
constexpr bool Plain = false;
#endif

struct FreeBlock {
    FreeBlock* Next;
};

/// Each thread has lists of its own. Chunks are never given back to the heap, so a block may come back on another
/// thread than the one that took it.
struct Pool {
    std::array<FreeBlock*, Largest / Step> Free{};
    std::array<std::size_t, Largest / Step> Made{};
    std::size_t Lent = 0;
};

thread_local Pool pool;

std::size_t ClassOf(std::size_t size) {
    return (size + Step - 1) / Step - 1;
}

} // namespace

void* BlockPool::Take(std::size_t size) {
    if (size == 0 || size > Largest) {
        return ::operator new(size);
    }
    ++pool.Lent;
    if constexpr (Plain) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = ClassOf(size);
    FreeBlock*& free = pool.Free[sizeClass];
    if (free == nullptr) {
        const std::size_t blockSize = (sizeClass + 1) * Step;
        const std::size_t count = std::clamp(pool.Made[sizeClass], FewestPerChunk, LargestChunk / blockSize);
        pool.Made[sizeClass] += count;
        auto* chunk = static_cast<std::byte*>(::operator new(blockSize * count));
        for (std::size_t i = count; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
            block->Next = free;
            free = block;
        }
    }
    FreeBlock* block = free;
    free = block->Next;
    return block;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (size == 0 || size > Largest) {
        ::operator delete(block);
        return;
    }
    --pool.Lent;
    if constexpr (Plain) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& free = pool.Free[ClassOf(size)];
    freed->Next = free;
    free = freed;
}

std::size_t BlockPool::Lent() {
    return pool.Lent;
}

} // namespace Engine
