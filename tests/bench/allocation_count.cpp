/*
 * Replaces the global `operator new` and `operator delete` with versions on top of malloc and free
 * that count allocations. `AllocationCount` takes the difference between two readings of that
 * count.
 */
#include "tests/bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

// One count for each thread, so it needs no locking, but allocations made on worker threads do not
// show in a benchmark's figure.
thread_local size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    // malloc may answer a size of 0 with null, which would look like a failure here, so at least
    // one byte is requested.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Over-aligned types take this way instead; the array and non-throwing forms end up in one of the two.
[[gnu::noinline]] void* operator new(size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<size_t>(alignment);
    // Rounds the size up to a multiple of the alignment: 40 bytes at 32 become 64.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace engine {

size_t AllocationCount::Total() {
    return allocations;
}

AllocationCount::~AllocationCount() {
    const auto counted = static_cast<double>(Total() - _atStart);
    // The library divides by the iterations: 600 calls over 300 iterations are reported as 2.
    _state.counters["allocations"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}

}  // namespace engine
