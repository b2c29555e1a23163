/*
 * Supplies the processor clock that frames are timed with, and formats a run's figures as JSON.
 */
#include "tests/playtest/run_report.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>
#include <sys/resource.h>

namespace playtest {
namespace {

// Rounds the rank up: of 10 values, 50 gives the fifth and 99 the last. `percent` must be at least
// 1, or the index would wrap around.
double Percentile(const std::vector<double>& sorted, size_t percent) {
    return sorted.empty() ? 0 : sorted[(sorted.size() * percent + 99) / 100 - 1];
}

double PeakMegabytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

double RunReport::ProcessorMilliseconds() {
    timespec time = {};
    // Counts the calling thread's processor time only, so sleeping adds nothing.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::string RunReport::ToJson() const {
    std::vector<double> sorted = frameTimes;
    std::ranges::sort(sorted);
    return fmt::format(R"({{"frames": {}, "errors": {}, "frame_ms": {{"p50": {:.3f}, "p99": {:.3f}, "max": {:.3f}}}, )"
                       R"("load_ms_max": {:.3f}, "live_objects": {}, "peak_rss_mb": {:.1f}, "state_hash": "{}"}})",
                       frames, errors, Percentile(sorted, 50), Percentile(sorted, 99), Percentile(sorted, 100),
                       longestLoad, liveObjects, PeakMegabytes(), stateHash);
}

}  // namespace playtest
