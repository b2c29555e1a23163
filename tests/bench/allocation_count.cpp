#include "tests/bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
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
    _state.counters["allocations"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}

}  // namespace engine
