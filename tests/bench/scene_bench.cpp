/*
 * Measures three basic costs of the scene: raising a callback list, running a frame over many
 * components, and instantiating a tree of objects. `BenchTicker` serves all three, as the
 * listener, as the component with a frame method, and as the component with fields to copy. Its
 * methods do almost nothing, so the overhead around them dominates.
 */
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"

namespace engine {
namespace {

struct BenchTicker : Component {
    static void Describe(TypeBuilder<BenchTicker>& type) {
        type.Field("ticks", &BenchTicker::ticks).Field("offset", &BenchTicker::offset);
        type.Field("neighbour", &BenchTicker::neighbour);
    }
    void OnFrame() override { ++ticks; }

    int64_t ticks = 0;
    Vec3 offset;
    Ref<SceneObject> neighbour;
};

void RaiseToListeners(benchmark::State& state) {
    BenchEngine engine;
    CallbackList<> list;
    for (int64_t i = 0; i < state.range(0); ++i)
        list.Subscribe(&SceneObject::Create("").AddComponent<BenchTicker>(), &BenchTicker::OnFrame);

    {
        // The block ends the count with the loop, so nothing after it is included.
        const AllocationCount count(state);
        for (auto _ : state) list.Raise();
    }
    // Reports calls and not raises: 10 listeners over 1000 iterations make 10,000 items, which
    // lets the two sizes be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RaiseToListeners)->Arg(10)->Arg(10'000);

void FrameOverTenThousandComponents(benchmark::State& state) {
    BenchEngine engine;
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("").AddComponent<BenchTicker>();
    for (int i = 0; i < 2; ++i) engine.Frame(0.02f);

    {
        const AllocationCount count(state);
        for (auto _ : state) engine.Frame(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(FrameOverTenThousandComponents)->Unit(benchmark::kMicrosecond);

void InstantiateHundredObjects(benchmark::State& state) {
    BenchEngine engine;
    // The hundred objects form a tree in which number n hangs under number n / 3: 1 and 2 under
    // the root, 3 to 5 under 1, and 99 under 33.
    std::vector<SceneObject*> objects{&SceneObject::CreateTemplate("root")};
    while (objects.size() < 100) objects.push_back(&SceneObject::Create("piece", objects[objects.size() / 3]));
    // Below the root, each reference points to an object within the tree, so the copying has links
    // inside the tree to deal with.
    for (SceneObject* object : objects) object->AddComponent<BenchTicker>().neighbour = object->Parent();

    for (auto _ : state) {
        SceneObject& copy = Instantiate(*objects.front());
        // Removing the copy and running a frame stay off the clock, so the time is that of
        // `Instantiate`, and copies do not pile up over the iterations.
        state.PauseTiming();
        Destroy(copy);
        engine.Frame(0.02f);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateHundredObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
