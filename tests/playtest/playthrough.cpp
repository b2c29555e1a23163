/*
 * Drives the engine in fixed steps of simulated time and gathers the figures of the run. Boot
 * comes first and Finish last; in between, both waits go through RunFrame, which has Measure book
 * the processor time of each frame. Logged messages collect in a queue that TakeLogged empties.
 */
#include "tests/playtest/playthrough.h"

#include <map>

#include "engine/base/failure.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/types/object_store.h"
#include "tests/playtest/state_hash.h"
#include "tests/support/driving/without_game.h"

namespace playtest {
namespace {

/// So that a long run's memory is the game's and not the driver's.
constexpr size_t kMaxUnreadMessages = 2000;

// A local static, because BootCondition objects in other source files register during static
// initialization, whose order across files is not fixed.
std::map<std::string, bool (*)()>& BootConditions() {
    static std::map<std::string, bool (*)()> conditions;
    return conditions;
}

}  // namespace

BootCondition::BootCondition(std::string what, bool (*holds)()) {
    BootConditions().emplace(std::move(what), holds);
}

// MakeEngineOptions runs while `_engine` is being initialized and uses `_report` and
// `_temporaryFolder`, so both must stay declared before it. The seed's bits are flipped for
// `_chance`: 1 becomes 0xfffffffffffffffe, which keeps it apart from the engine's seed.
Playthrough::Playthrough(const Options& options, RunReport& report)
    : _report(report),
      _frameSeconds(1.0f / static_cast<float>(options.framesPerSecond)),
      _bootsGame(!options.scene),
      _chance(~static_cast<uint64_t>(options.seed)),
      _view(options.samples ? std::optional(AntiAliasing::Samples) : std::nullopt),
      _engine(MakeEngineOptions(options)) {
    Screen::SetMetrics(ScreenMetrics::PhoneLike(options.size));
    Scenes::SceneLoaded().Subscribe(this, [this](Scene&, LoadMode) { _loadedScene = true; });
    Log::MessageReceived().Subscribe(this, [this](const LogMessage& message) {
        if (_unreadLog.size() == kMaxUnreadMessages) _unreadLog.pop_front();
        _unreadLog.push_back(message.text);
    });
}

EngineOptions Playthrough::MakeEngineOptions(const Options& options) {
    const auto sink = [&report = _report](const LogMessage& message) {
        report.errors += message.IsError();
        Log::WriteToStandardError(message);
    };
    return {.contentFolders = options.contentFolders,
            .dataPath = options.dataFolder.value_or(_temporaryFolder.Path()),
            .seed = static_cast<uint64_t>(options.seed),
            .logSink = sink,
            .firstScene = options.scene};
}

void Playthrough::Boot() {
    if (!_bootsGame) LeaveOutGameScenes();
    // Set by hand so that Measure books the start as a load and not as a frame.
    _loadedScene = true;
    Measure([this] {
        if (!_engine.Start()) throw Failure("The first scene could not be loaded");
    });
    RunFrame();
    if (!_bootsGame) return;
    // Waits in the order of the names, with fresh patience for each condition.
    for (const auto& [what, holds] : BootConditions()) WaitUntil(holds, what);
}

void Playthrough::Finish() {
    _report.liveObjects = ObjectStore::Current().LiveCount();
    Guarded([this] { _report.stateHash = StateHash::OfWorld(); });
    _engine.Quit();
}

void Playthrough::RunFrame() {
    if (Application::IsQuitRequested()) throw Failure("The game has quit");
    ++_report.frames;
    Measure([this] { _engine.Frame(_frameSeconds); });
    if (_afterFrame) _afterFrame(*this);
}

void Playthrough::Measure(const std::function<void()>& work) {
    const double start = RunReport::ProcessorMilliseconds();
    work();
    const double taken = RunReport::ProcessorMilliseconds() - start;
    // Reading the flag also clears it, so one scene load takes only one measurement out of the
    // frame times.
    if (std::exchange(_loadedScene, false)) {
        _report.longestLoad = std::max(_report.longestLoad, taken);
    } else {
        _report.frameTimes.push_back(taken);
    }
}

// At 60 frames a second, 0.1 s ends at about 0.092 and so takes six frames. Zero seconds run none.
void Playthrough::Wait(float seconds) {
    // Half a frame short, so that rounding never adds one.
    const double end = Time::UnscaledNow() + seconds - std::min(_frameSeconds, seconds) / 2;
    while (Time::UnscaledNow() < end) RunFrame();
}

void Playthrough::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    const double end = Time::UnscaledNow() + seconds;
    // Tested before the first frame, so a condition that already holds costs no time, and once
    // more after the last frame before giving up.
    while (!condition()) {
        if (Time::UnscaledNow() >= end) throw Failure("Waited {} s in vain for {}", seconds, what);
        RunFrame();
    }
}

// Messages ahead of the match are dropped too, so a later search cannot find them.
bool Playthrough::TakeLogged(std::string_view text) {
    while (!_unreadLog.empty()) {
        const bool found = _unreadLog.front().find(text) != std::string::npos;
        _unreadLog.pop_front();
        if (found) return true;
    }
    return false;
}

}  // namespace playtest
