/*
 * Times whole frames of a crowd of robots, either as ragdolls pulled by five ropes or simply
 * waiting. `AddCrowd` starts the engine, lays the floor, places the robots and runs one frame, so
 * both benchmarks begin with robots that have been through a frame.
 */
#include <benchmark/benchmark.h>

#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"
#include "tests/support/robots.h"

namespace game {
namespace {

using robots::Robot;

constexpr float kStep = 0.02f;

std::vector<Robot> AddCrowd(Engine& engine, int64_t count) {
    engine.Start();
    robots::AddBlock({0, -0.5f, 0}, {80, 1, 80});
    std::vector<Robot> crowd;
    crowd.reserve(count);
    // Rows of twelve, 2 apart: number 25 stands at x -10 and z -8.
    for (int i = 0; i < count; ++i) crowd.push_back(Robot::Add(Vec3(i % 12 * 2 - 12, 0, i / 12 * 2 - 12)));
    engine.Frame(kStep);
    return crowd;
}

/// A whole frame of one step, animation included, for the three seconds after five ropes were tied.
void RobotRagdollsWithFiveRopes(benchmark::State& state) {
    using enum HumanoidBone;
    BenchEngine engine;
    const std::vector<Robot> crowd = AddCrowd(engine, state.range());
    // Hands the bodies over to the physics, which then has ten steps, 0.2 seconds, to act on them
    // before the ropes pull.
    for (const Robot& robot : crowd) robot.Walker().SetKinematicEnabled(false);
    for (int step = 0; step < 10; ++step) engine.Frame(kStep);

    int rope = 0;
    for (const HumanoidBone bone : {Chest, Head, LeftUpperArm, LeftLowerArm, RightUpperArm}) {
        // With 8 or 32 robots the remainder changes nothing, and the five ropes go to the first
        // five robots, each at a different bone.
        const ConnectionPoint point = crowd[rope % crowd.size()].PointOn(bone);
        // `rope` moves on here, after the line above has used it, so the fixed ends run from -2 to
        // 2 sideways.
        robots::Tie(point, robots::FixedPoint(point.WorldPoint() + Vec3(rope++ - 2, 1, 4)));
    }
    for ([[maybe_unused]] auto _ : state) engine.Frame(kStep);
}
BENCHMARK(RobotRagdollsWithFiveRopes)->Arg(8)->Arg(32)->Iterations(150)->Unit(benchmark::kMillisecond);

void RobotsWaiting(benchmark::State& state) {
    BenchEngine engine;
    AddCrowd(engine, state.range());
    // Two seconds pass before the count, so that the start of the waiting is not measured.
    for (int step = 0; step < 100; ++step) engine.Frame(kStep);
    const AllocationCount allocations(state);
    for ([[maybe_unused]] auto _ : state) engine.Frame(kStep);
}
BENCHMARK(RobotsWaiting)->Arg(32)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
