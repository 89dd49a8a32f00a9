#pragma once
// Counts the calls of the global operator new in the benchmark program, so that a benchmark can show that
// its loop allocates nothing: read the count before and after the loop.

#include <cstddef>

namespace tarnello::bench {

std::size_t AllocationCount();

} // namespace tarnello::bench
