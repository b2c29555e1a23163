#include <benchmark/benchmark.h>

#include "engine/base/build_info.h"
#include "engine/platform/window/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/runtime/engine.h"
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

}  // namespace
}  // namespace engine
