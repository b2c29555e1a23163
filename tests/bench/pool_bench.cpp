/*
 * Times two framework services: taking an element from a pool and giving it back, and finding a
 * module among an owner's children. Both do the operation beforehand, outside the count, so the
 * figures are for repeated use and not for the first.
 */
#include "framework/core/modules/module_behaviour.h"
#include "framework/core/modules/modules_owner_behaviour.h"
#include "framework/core/pools/component_record_pool.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"

namespace framework {
namespace {

struct BenchElement : PoolElementBehaviour {
    void OnFrame() override {}
};

struct BenchOwner : ModulesOwnerBehaviour<BenchOwner> {};

struct BenchModule : ModuleBehaviour<BenchOwner> {
    void Init() override {}
    void LateInit() override {}
    void DelayedInit() override {}
};

// The same steps run for both kinds of pool, so their results can be set side by side.
template <class Pool>
void TakeAndReturnPooledElement(benchmark::State& state) {
    BenchEngine engine;
    Pool pool(SceneObject::CreateTemplate("element").AddComponent<BenchElement>());
    SceneObject& user = SceneObject::Create("user");
    const auto use = [&] {
        BenchElement& element = pool.Get();
        element.Node().SetParent(&user);
        // A frame of no duration passes while the element is in use, so its cost is part of each
        // round.
        engine.Frame(0);
        element.ReturnToPool();
    };
    // The element goes back after each round, so these rounds can leave one in the pool for the
    // measured ones to take.
    for (int i = 0; i < 3; ++i) use();

    const AllocationCount count(state);
    for (auto _ : state) use();
}
BENCHMARK(TakeAndReturnPooledElement<ComponentPool<BenchElement>>);
BENCHMARK(TakeAndReturnPooledElement<ComponentRecordPool<BenchElement>>);

void FindModuleAmongFortyObjects(benchmark::State& state) {
    BenchEngine engine;
    auto& owner = SceneObject::Create("owner").AddComponent<BenchOwner>();
    for (int i = 0; i < 40; ++i) {
        SceneObject& child = SceneObject::Create("child", &owner.Node());
        // Children 0, 4, 8 and so on up to 36 get a module: ten of the forty.
        if (i % 4 == 0) child.AddComponent<BenchModule>();
    }
    // Keeps whatever the first lookup has to set up out of the count.
    owner.Modules().Get<BenchModule>();

    const AllocationCount count(state);
    for (auto _ : state) benchmark::DoNotOptimize(owner.Modules().Get<BenchModule>());
}
BENCHMARK(FindModuleAmongFortyObjects);

}  // namespace
}  // namespace framework
