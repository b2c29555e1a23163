#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <numeric>
#include <optional>

#include "engine/scene/time.h"
#include "game/level_play/sections/level_section.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

double ClockMilliseconds(clockid_t clock) {
    timespec time = {};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Processor time of every thread of the process, the rasteriser's included.
double ProcessMilliseconds() {
    return ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// Processor time of the calling thread, which sends the rasteriser its work.
double ThreadMilliseconds() {
    return ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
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
/// of those frames, drawing included, the processor time that all threads spent on them, and that of the main thread
/// alone, leaving out the first.
Step ReadDraw(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playthrough& play) {
        // The first picture makes what the rest reuse.
        play.RunFrame();
        play.Capture();
        std::vector<double> wall;
        std::vector<double> processor;
        std::vector<double> main;
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            const double wallStart = WallMilliseconds();
            const double processorStart = ProcessMilliseconds();
            const double mainStart = ThreadMilliseconds();
            play.RunFrame();
            play.Capture();
            wall.push_back(WallMilliseconds() - wallStart);
            processor.push_back(ProcessMilliseconds() - processorStart);
            main.push_back(ThreadMilliseconds() - mainStart);
        }
        if (!wall.empty()) {
            fmt::print("draw_ms {} cpu_ms {} main_ms {}\n", Spread(wall), Spread(processor), Spread(main));
        }
    };
}

const Command kDraw{"draw", &ReadDraw};

/// The wall-clock times of pictures by the section that was active, in the order the sections came.
struct SectionTimes {
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, int> triangles;
};

std::optional<SectionTimes>& Watched() {
    static std::optional<SectionTimes> watched;
    return watched;
}

void DrawAndTime(Playthrough& play) {
    const Ref<game::LevelSection> section = game::LevelSection::ActiveSection();
    const std::string name = section ? section->Name() : "between";
    const double start = WallMilliseconds();
    play.Capture();
    SectionTimes& seen = Watched().value();
    if (!seen.times.contains(name)) seen.order.push_back(name);
    seen.times[name].push_back(WallMilliseconds() - start);
    seen.triangles[name] = std::max(seen.triangles[name], play.DrawnStatistics().triangles);
}

void PrintSectionTimes(Playthrough& play) {
    play.AfterEachFrame({});
    if (!Watched()) return;
    SectionTimes& seen = *Watched();
    for (const std::string& name : seen.order) {
        fmt::print("section {} frames={} draw_ms {} triangles={}\n", name, seen.times[name].size(),
                   Spread(seen.times[name]), seen.triangles[name]);
    }
    Watched().reset();
}

/// `drawsections on`: from now on every frame is drawn and read back too. `drawsections off` stops that and prints the
/// wall-clock time of a picture in each section that was active meanwhile, and the most triangles it held.
Step ReadDrawSections(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word == "off") return &PrintSectionTimes;
    if (word != "on") throw ArgumentFailure("Expected \"on\" or \"off\", not \"{}\"", word);
    return [](Playthrough& play) {
        Watched().emplace();
        play.AfterEachFrame(&DrawAndTime);
    };
}

const Command kDrawSections{"drawsections", &ReadDrawSections};

}  // namespace
}  // namespace playtest
