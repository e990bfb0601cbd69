// Counts heap allocations: include in exactly one file of a benchmark
// program, which then reads AllocationCount() around what it measures.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

// Counting replacements of the global allocation functions. GCC sees the
// inlined malloc/free pair as a mismatch with new/delete; it is not one here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The standard array forms call these.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
