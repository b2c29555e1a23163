#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace engine {

/// Counts the calls of `operator new` from its construction, which goes just before a benchmark's loop, and reports
/// them as "allocations" an iteration when it is destroyed.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state) : _state(state), _atStart(Total()) {}
    ~AllocationCount();

    /// All calls of `operator new` on this thread so far.
    static size_t Total();

private:
    benchmark::State& _state;
    size_t _atStart;
};

}  // namespace engine
