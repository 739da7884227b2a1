#pragma once

#include <cstdint>

/// Counts every call of the global `operator new` in the benchmark binary, so that a case can show how often its
/// measured work asks the heap for memory.
namespace Allocations {

/// Calls of `operator new` since the program started, on every thread.
std::uint64_t Count();

} // namespace Allocations
