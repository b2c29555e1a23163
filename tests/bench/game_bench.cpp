#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/base/build_info.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/booted_game.h"

namespace engine {
namespace {

/// A frame of a level that waits to be started, the robots standing: nothing is spawned, broken or written.
void QuietLevelFrame(benchmark::State& state) {
    BootedGame game;
    game.LoadLevel(static_cast<int>(state.range()));
    game.Run(3);
    const AllocationCount allocations(state);
    for ([[maybe_unused]] auto _ : state) game.Frame(BootedGame::kFrame);
}
/// One for each level that the shipped content has, so that a new level is measured too.
void EachLevel(benchmark::internal::Benchmark* benchmark) {
    const std::filesystem::path levels = std::filesystem::path(BuildInfo::kContentFolder) / "levels";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels))
        count += entry.path().filename().string().starts_with("level_") && entry.path().extension() == ".yaml";
    benchmark->DenseRange(1, count);
}
BENCHMARK(QuietLevelFrame)->Apply(EachLevel)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
