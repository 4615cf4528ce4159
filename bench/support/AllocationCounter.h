#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through the global operator new since the program started (the
// benchmark program replaces it to count them).
uint64_t AllocationCount();

}  // namespace bench
