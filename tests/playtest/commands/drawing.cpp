#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "engine/scene/time.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

/// Processor time of every thread of the process, the rasteriser's included.
double ProcessMilliseconds() {
    timespec time = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Spread(std::vector<double>& times) {
    std::ranges::sort(times);
    const auto at = [&](size_t percent) { return times[(times.size() - 1) * percent / 100]; };
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return fmt::format("p50={:.2f} p99={:.2f} max={:.2f} mean={:.2f}", at(50), at(99), at(100), mean);
}

/// S seconds in which every frame is also drawn and read back, as a window would show it. Prints the wall-clock time
/// of those frames, drawing included, and the processor time that all threads spent on them, leaving out the first.
Step ReadDraw(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playthrough& play) {
        // The first picture makes what the rest reuse.
        play.RunFrame();
        play.Capture();
        std::vector<double> wall;
        std::vector<double> processor;
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            const double wallStart = WallMilliseconds();
            const double processorStart = ProcessMilliseconds();
            play.RunFrame();
            play.Capture();
            wall.push_back(WallMilliseconds() - wallStart);
            processor.push_back(ProcessMilliseconds() - processorStart);
        }
        if (!wall.empty()) fmt::print("draw_ms {} cpu_ms {}\n", Spread(wall), Spread(processor));
    };
}

const Command kDraw{"draw", &ReadDraw};

}  // namespace
}  // namespace playtest
