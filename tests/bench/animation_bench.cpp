/*
 * Times whole engine frames over scenes filled with copies of a test object, either walking
 * figures or particle effects. `PlaceCopies` fills the scene, and `MeasureFrames` then lets it run
 * before it starts to count and time.
 */
#include <benchmark/benchmark.h>

#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/instantiate.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"

namespace engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

std::vector<SceneObject*> PlaceCopies(std::string_view path, int64_t count) {
    // Must come before the load below, since the paths are looked up in the tests' own data and
    // not in the content that the engine was started with.
    ContentFiles::Current().SetFolders({std::filesystem::path(BuildInfo::kSourceFolder) / "tests/data"});
    std::vector<SceneObject*> copies;
    while (count-- > 0) copies.push_back(&Instantiate(Assets::Load<SceneObject>(path)));
    return copies;
}

void MeasureFrames(benchmark::State& state, Engine& engine) {
    // Five seconds of play, 300 frames at 1/60, go by untimed. The count is constructed after
    // them, so allocations from starting up are left out.
    for (int frame = 0; frame < 300; ++frame) engine.Frame(kFrameSeconds);
    const AllocationCount count(state);
    for (auto _ : state) engine.Frame(kFrameSeconds);
}

void AnimateWalkers(benchmark::State& state) {
    BenchEngine engine;
    PlaceCopies("facilities/figure", state.range(0));
    MeasureFrames(state, engine);
}
BENCHMARK(AnimateWalkers)->Arg(20)->Unit(benchmark::kMicrosecond);

/// Effects of about 60 particles, a third of which look for colliders; idle, or bursting once a second.
void AdvanceEffects(benchmark::State& state) {
    BenchEngine engine;
    for (SceneObject* effect : PlaceCopies("facilities/effect", state.range(0))) {
        // Looping is set on every system below the effect before `Play`, so that a playing effect
        // does not run out during the measurement.
        for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>()) system->Settings().loop = true;
        if (state.range(1)) effect->RequireComponent<ParticleSystem>().Play();
    }
    MeasureFrames(state, engine);
}
// The second argument is the switch for `Play`: 100 effects are measured idle, and 10 playing.
BENCHMARK(AdvanceEffects)
    ->ArgNames({"effects", "playing"})
    ->Args({100, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
