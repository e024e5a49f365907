#pragma once

// Counts the bytes every allocation of the process asks for, so that a benchmark can report
// what one iteration allocates. It replaces the global operator new: include it in exactly one
// file of a benchmark executable.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::size_t> allocatedBytes{0};
// How many allocations were asked for.
inline std::atomic<std::size_t> allocationCount{0};

}  // namespace bench

// The delete operators must match the replaced new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
