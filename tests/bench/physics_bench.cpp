/*
 * Times physics steps for a crowd of ragdolls under different loads: pulled by ropes, asleep, or
 * moved as kinematic bodies, and a ray cast beside them. Each benchmark builds its own engine,
 * adds the floor and crowd through `AddCrowd`, and brings the bodies into the wanted state before
 * its loop.
 */
#include <benchmark/benchmark.h>

#include "engine/base/build_info.h"
#include "engine/runtime/engine.h"
#include "tests/support/physics_rigs.h"

namespace engine {
namespace {

using rigs::PullingRope;
using rigs::Ragdoll;

constexpr float kStep = 0.02f;

std::vector<Ragdoll*> AddCrowd(int64_t count) {
    rigs::AddWall({0, -0.5f, 0}, {80, 1, 80});
    std::vector<Ragdoll*> crowd;
    crowd.reserve(count);
    // Rows of twelve, 2 apart, from the corner at -12, -12. Number 13 is the second of the second
    // row, at x -10 and z -10.
    for (int i = 0; i < count; ++i) crowd.push_back(&Ragdoll::Create(Vec3(i % 12 * 2 - 12, 0, i / 12 * 2 - 12)));
    return crowd;
}

void RunSteps(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kStep);
}

/// A whole frame of one step, for the three seconds after five ropes were tied.
void RagdollsWithFiveRopes(benchmark::State& state) {
    Engine engine({.contentFolders = {BuildInfo::kContentFolder}});
    const auto crowd = AddCrowd(state.range());
    RunSteps(engine, 10);
    for (int i = 0; i < 5; ++i) {
        // Wraps round when there are fewer ragdolls than ropes: a single one takes all five, on
        // five different bones, while of eight the first five take one each.
        Ragdoll& ragdoll = *crowd[i % crowd.size()];
        Rigidbody& anchor = PullingRope::AnchorOn(*ragdoll.bones[Ragdoll::Chest + i]);
        // The fixed ends fan out sideways, from -2 for the first rope to 2 for the last.
        PullingRope::Create(anchor, PullingRope::AnchorAt(anchor.Position() + Vec3(i - 2, 1, 4)));
        ragdoll.isBreakable = true;
    }
    for ([[maybe_unused]] auto _ : state) engine.Frame(kStep);
}
// 150 steps of 0.02 make the three seconds. The count is fixed because the motion changes as it
// goes on, so runs must cover the same stretch to compare.
BENCHMARK(RagdollsWithFiveRopes)->Arg(1)->Arg(8)->Arg(32)->Iterations(150)->Unit(benchmark::kMillisecond);

void SleepingRagdolls(benchmark::State& state) {
    Engine engine({.contentFolders = {BuildInfo::kContentFolder}});
    const auto crowd = AddCrowd(state.range());
    for (Ragdoll* ragdoll : crowd) ragdoll->isLimp = true;
    // Twelve seconds for the limp bodies to come to rest. The ragdoll components are switched off
    // only afterwards.
    RunSteps(engine, 600);
    for (Ragdoll* ragdoll : crowd) ragdoll->SetEnabled(false);
    for ([[maybe_unused]] auto _ : state) engine.Frame(kStep);
    // Counts the bodies whose `IsAsleep` is false. Anything above 0 means that the figure includes
    // bodies still in motion.
    state.counters["awake"] = std::ranges::count(Physics::Bodies(), false, &Rigidbody::IsAsleep);
}
BENCHMARK(SleepingRagdolls)->Arg(32)->Iterations(500)->Unit(benchmark::kMillisecond);

/// Every bone moves in every frame, as under an animation.
void KinematicRagdolls(benchmark::State& state) {
    Engine engine({.contentFolders = {BuildInfo::kContentFolder}});
    const auto crowd = AddCrowd(state.range());
    for (Rigidbody* body : Physics::Bodies()) body->SetKinematic(true);
    for (Ragdoll* ragdoll : crowd) ragdoll->SetEnabled(false);
    for ([[maybe_unused]] auto _ : state) {
        // The angle follows the frame count, so it differs from one frame to the next and the
        // bodies have to move.
        for (Ragdoll* ragdoll : crowd) ragdoll->Node().SetRotation(AngleAxis(Time::FrameCount(), kUp));
        engine.Frame(kStep);
    }
}
BENCHMARK(KinematicRagdolls)->Arg(32)->Iterations(500)->Unit(benchmark::kMillisecond);

void RayPastRagdolls(benchmark::State& state) {
    Engine engine({.contentFolders = {BuildInfo::kContentFolder}});
    AddCrowd(state.range());
    // With 32 ragdolls the rows lie at z -12, -10 and -8, so a ray down at z 1 starts well away
    // from them. From height 1 it reaches down to -1, past the floor's centre at -0.5.
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Physics::CastRay(Ray({1, 1, 1}, -kUp), 2));
}
BENCHMARK(RayPastRagdolls)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
