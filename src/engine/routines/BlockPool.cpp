#include "engine/routines/BlockPool.h"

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
constexpr std::size_t BlocksPerChunk = 32;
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
    FreeBlock*& free = pool.Free[ClassOf(size)];
    if (free == nullptr) {
        const std::size_t blockSize = (ClassOf(size) + 1) * Step;
        auto* chunk = static_cast<std::byte*>(::operator new(blockSize * BlocksPerChunk));
        for (std::size_t i = BlocksPerChunk; i-- > 0;) {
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
