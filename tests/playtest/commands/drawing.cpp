#include <algorithm>
#include <chrono>

#include "engine/scene/time.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// S seconds in which every frame is also drawn and read back, as a window would show it. Prints the wall-clock time
/// of those frames, drawing included: `draw_ms p50=… p99=… max=…`.
Step ReadDraw(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playthrough& play) {
        std::vector<double> times;
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            const Clock::time_point start = Clock::now();
            play.RunFrame();
            play.Capture();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (times.empty()) return;
        std::ranges::sort(times);
        const auto at = [&](size_t percent) { return times[(times.size() - 1) * percent / 100]; };
        fmt::print("draw_ms p50={:.2f} p99={:.2f} max={:.2f}\n", at(50), at(99), at(100));
    };
}

const Command kDraw{"draw", &ReadDraw};

}  // namespace
}  // namespace playtest
