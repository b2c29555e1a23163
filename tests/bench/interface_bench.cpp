/*
 * Measures the interface's costs apart from each other: an idle frame, layout with a pick,
 * collecting the draw queue, and building a glyph atlas. The first three share `CrowdedScreen`,
 * which owns its engine and has run two frames by the time they start to count.
 */
#include "engine/ui/canvas_world.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/pointer/picking.h"
#include "engine/ui/text/glyph_atlas.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/bench_engine.h"

namespace engine {
namespace {

/// A hundred thick cells, each with an outlined price: more than any real screen.
struct CrowdedScreen {
    // The engine is a member, so it is constructed before this body runs and creates objects in
    // it.
    CrowdedScreen() {
        SceneObject& root = SceneObject::Create("screen");
        root.AddComponent<Canvas>();
        root.AddComponent<GridLayout>();
        for (int i = 0; i < 100; ++i) {
            SceneObject& cell = SceneObject::Create("cell", &root);
            cell.AddComponent<UiRect>();
            cell.AddComponent<Image>().Look() = {.radius = 20, .lip = 8};
            Label& label = SceneObject::Create("price", &cell).AddComponent<Label>();
            label.Look().outline = 0.1f;
            label.SetText("<icon=coin>300");
        }
        // Work that is done once for a new screen falls into these frames and stays out of the
        // measurements.
        for (int i = 0; i < 2; ++i) engine.Frame(0.02f);
    }

    BenchEngine engine;
};

void IdleInterfaceFrame(benchmark::State& state) {
    CrowdedScreen screen;
    const AllocationCount count(state);
    for (auto _ : state) screen.engine.Frame(0.02f);
}
BENCHMARK(IdleInterfaceFrame)->Unit(benchmark::kMicrosecond);

void InterfaceLayoutAndPick(benchmark::State& state) {
    CrowdedScreen screen;
    const AllocationCount count(state);
    for (auto _ : state) {
        // Without this, later iterations could pick from the layout of the first, and the layout
        // would drop out of the time.
        CanvasWorld::MarkLayoutStale();
        benchmark::DoNotOptimize(UiPicking::ObjectAt({1, 1}));
    }
}
BENCHMARK(InterfaceLayoutAndPick)->Unit(benchmark::kMicrosecond);

void InterfacePainting(benchmark::State& state) {
    CrowdedScreen screen;
    DrawQueue queue;
    // A first collection before the count, so that what the queue needs just once is not charged
    // to the iterations.
    queue.Collect();
    const AllocationCount count(state);
    for (auto _ : state) queue.Collect();
}
BENCHMARK(InterfacePainting)->Unit(benchmark::kMicrosecond);

void InterfaceGlyphAtlas(benchmark::State& state) {
    BenchEngine engine;
    // The atlas is a local of the loop's body, so its destruction is timed along with its
    // construction.
    for (auto _ : state) GlyphAtlas atlas;
}
BENCHMARK(InterfaceGlyphAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
