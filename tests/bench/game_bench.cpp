#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/base/build_info.h"
#include "engine/base/failure.h"
#include "engine/runtime/engine.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "tests/bench/allocation_count.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using framework::WorldGraphManager;

constexpr float kFrame = 1.0f / 60;
constexpr int kMostFrames = 60 * 60;

/// The whole game on the shipped content and a fresh data folder, as it boots.
class BootedGame : TemporaryFolder, public Engine {
public:
    BootedGame() : Engine({.contentFolders = {BuildInfo::kContentFolder}, .dataPath = Path(), .logSink = &Report}) {
        Start();
        RunUntil([] { return WorldGraphManager::Level->Loaded(); });
    }

    /// Loads the level of that number, from 1, as the `level` command of the playtest driver does.
    void LoadLevel(int number) {
        WorldGraphManager& manager = WorldGraphManager::CurrentManagerWithException();
        framework::SceneHandle& level = *manager.CurrentGraph().GetAllSceneHandles().at(number - 1);
        const Ref<Scene> previous = WorldGraphManager::Level->Scene();
        manager.Data().CompletedLevelsCount.SetValue(number - 1);
        manager.Data().NextLevelGUID.SetValue(level.GUID());
        RunUntil([&] { return manager.LoadLevel(level); });
        RunUntil([&] { return !previous && WorldGraphManager::Level->Loaded(); });
    }

    void Run(float seconds) {
        for (float passed = 0; passed < seconds; passed += kFrame) Frame(kFrame);
    }

private:
    static void Report(const LogMessage& message) {
        if (message.IsError()) Log::WriteToStandardError(message);
    }

    template <class Condition>
    void RunUntil(const Condition& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == kMostFrames) throw Failure("The game did not get there in a minute");
            Frame(kFrame);
        }
    }
};

/// A frame of a level that waits to be started, the robots standing: nothing is spawned, broken or written.
void QuietLevelFrame(benchmark::State& state) {
    BootedGame game;
    game.LoadLevel(static_cast<int>(state.range()));
    game.Run(3);
    const AllocationCount allocations(state);
    for ([[maybe_unused]] auto _ : state) game.Frame(kFrame);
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
