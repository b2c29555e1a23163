/*
 * Times setting an integer property that has eight subscriptions: four listeners, each on the
 * event with values and on the one without. The listeners do next to no work, so the cost is
 * mostly that of setting and notifying.
 */
#include "framework/data_model/members/member_types.h"
#include "framework/data_model/references/property.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"

namespace framework {
namespace {

struct BenchListener : Trackable {
    void OnChanged(int oldValue, int newValue) { sum += newValue - oldValue; }
    void OnTouched() { ++sum; }

    int64_t sum = 0;
};

void SetPropertyWithEightListeners(benchmark::State& state) {
    BenchEngine engine;
    Property<int> money;
    money.SetReference(&CreateAsset<IntProperty>());
    BenchListener listeners[4];
    for (BenchListener& listener : listeners) {
        money.ValueChanged().Subscribe(&listener, &BenchListener::OnChanged);
        money.VoidValueChanged().Subscribe(&listener, &BenchListener::OnTouched);
    }

    const AllocationCount count(state);
    // Flipping the lowest bit makes the value go 0, 1, 0, so no iteration sets the value that is
    // already there.
    for (auto _ : state) money.SetValue(money.Value() ^ 1);
}
BENCHMARK(SetPropertyWithEightListeners);

}  // namespace
}  // namespace framework
