#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/base/build_info.h"
#include "engine/platform/window/window.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/frame_renderer.h"
#include "engine/runtime/engine.h"
#include "game/level_play/sections/level_section.h"
#include "tests/bench/booted_game.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

/// One picture of a busy scene, to its last pixel. It is left beside the program as showcase.png.
void DrawShowcase(benchmark::State& state) {
    const Vec2i size{540, 960};
    Window window({.size = size, .offScreen = true});
    FrameRenderer renderer;
    const TemporaryFolder data;
    const auto content = std::filesystem::path(BuildInfo::kSourceFolder) / "tests/bench/content";
    Engine engine({.contentFolders = {content}, .dataPath = data.Path(), .firstScene = "drawing/showcase"});
    if (!engine.Start()) return state.SkipWithError("The scene did not load");
    engine.Frame(0);
    renderer.Draw(size);
    for (auto _ : state) {
        renderer.Draw(size);
        // Waits for the rasteriser, as showing the picture would.
        benchmark::DoNotOptimize(renderer.ReadPixels());
    }
    renderer.WritePng(std::filesystem::path(BuildInfo::kFontFolder).parent_path() / "showcase.png");
    state.counters["triangles"] = renderer.Statistics().triangles;
    state.counters["shadow triangles"] = renderer.Statistics().shadowTriangles;
    state.counters["draw calls"] = renderer.Statistics().drawCalls;
}
BENCHMARK(DrawShowcase)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// Smoothing the edges of a picture of level 20, the busiest, 2.5 seconds into play, on as many threads as the game
/// smooths with. The picture is the one that the game shows, so its edges are smoothed once already.
void SmoothLevelPicture(benchmark::State& state) {
    const Vec2i size{540, 960};
    Window window({.size = size, .offScreen = true});
    FrameRenderer renderer;
    BootedGame game;
    game.LoadLevel(20);
    // Started as a player starts it, past the first question and the start screen.
    ScriptedFinger finger([&game] { game.Frame(BootedGame::kFrame); });
    for (const char* button : {"consent_accept", "tap_to_start"}) {
        game.Run(0.5f);
        finger.Tap(TapPointOf(button));
    }
    game.Run(2.5f);
    // Else the picture would be of a screen before play, with few edges.
    if (!game::LevelSection::ActiveSection()) {
        state.SkipWithError("Level 20 was not under way");
        return;
    }
    renderer.Draw(size);
    const Bitmap picture = renderer.ReadPixels();
    std::vector<uint8_t> smoothed(picture.Bytes().size());
    WorkPool pool(WorkPool::WorkersFor(kSmoothingThreads));
    for (auto _ : state) {
        // The pool's threads sleep between pictures, as they do for the rest of a frame.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range()));
        state.ResumeTiming();
        SmoothEdges(picture.Bytes(), smoothed, size, pool);
        benchmark::DoNotOptimize(smoothed.data());
    }
    picture.WritePng(std::filesystem::path(BuildInfo::kFontFolder).parent_path() / "level_picture.png");
}
BENCHMARK(SmoothLevelPicture)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace engine
