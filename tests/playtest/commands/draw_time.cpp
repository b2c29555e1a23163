#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

/// `drawtime N`: plays N frames, drawing each to its last pixel, and prints the wall-clock time of a picture.
Step ReadDrawTime(Arguments& arguments) {
    return [frames = arguments.Integer(1, 10'000)](Playthrough& play) {
        std::vector<double> milliseconds;
        for (int frame = 0; frame < frames; ++frame) {
            play.RunFrame();
            const auto start = std::chrono::steady_clock::now();
            play.Capture();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(milliseconds);
        const engine::DrawStatistics& drawn = play.DrawnStatistics();
        fmt::print("draw_ms p50={:.1f} max={:.1f} triangles={} shadow_triangles={} draw_calls={}\n",
                   milliseconds[milliseconds.size() / 2], milliseconds.back(), drawn.triangles, drawn.shadowTriangles,
                   drawn.drawCalls);
    };
}

const Command kDrawTime{"drawtime", &ReadDrawTime};

}  // namespace
}  // namespace playtest
