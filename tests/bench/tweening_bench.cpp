#include "engine/content/assets.h"
#include "framework/tweening/engines/slot_engines.h"
#include "framework/tweening/handles/tween_handle.h"
#include "framework/tweening/modules/position_module.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"

namespace framework {
namespace {

/// The whole frame of a world that holds nothing else. The budget is 25 microseconds and no allocation.
void FrameOf500PositionTweens(benchmark::State& state) {
    BenchEngine world;
    Assets::Load("settings/tweening");
    TweenEngines::InitRuntimeEngines();
    for (int i = 0; i < 500; ++i) {
        Tween::Create({.duration = 1 + 0.01f * static_cast<float>(i),
                       .ease = Easing::Cubic::InOut,
                       .loopType = LoopType::PingPong})
            .AddModule(PositionModule::Get(SceneObject::Create("mover"), Vec3(1, 2, 3)))
            .Push();
    }
    world.Frame(1.0f / 60);

    const AllocationCount count(state);
    for (auto _ : state) world.Frame(1.0f / 60);
}
BENCHMARK(FrameOf500PositionTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace framework
