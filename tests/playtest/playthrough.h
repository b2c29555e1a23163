#pragma once

#include <deque>
#include <functional>

#include "engine/base/random.h"
#include "engine/runtime/engine.h"
#include "tests/playtest/options.h"
#include "tests/playtest/run_report.h"
#include "tests/support/driving/off_screen_view.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/temporary_folder.h"

namespace playtest {

/// One run of the game on simulated time: what commands act through. Whatever goes wrong is thrown as a `Failure`.
class Playthrough : public Trackable {
public:
    static constexpr float kPatienceSeconds = 60;

    /// Its figures go into `report`.
    Playthrough(const Options& options, RunReport& report);

    /// Starts the game, and runs it until every `BootCondition` holds.
    void Boot();
    /// Completes the report, and quits as the game normally does.
    void Finish();

    /// Fails once the game has asked to quit.
    void RunFrame();
    /// All seconds are unscaled.
    void Wait(float seconds);
    /// Runs frames until `condition` holds. `what` completes "Waited in vain for".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = kPatienceSeconds);

    ScriptedFinger& Finger() { return _finger; }
    const Bitmap& Capture() { return _view.Capture(); }
    /// Of the last capture.
    const engine::DrawStatistics& DrawnStatistics() const { return _view.Statistics(); }
    /// Called after every later frame, in place of the last one given.
    void AfterEachFrame(std::function<void(Playthrough&)> watch) { _afterFrame = std::move(watch); }
    /// For the choices of commands: seeded like the game's own source but apart from it, so that they do not disturb
    /// it.
    RandomGenerator& Chance() { return _chance; }

    /// Whether a message that contains `text` has been logged since the last one found. That one is then used up.
    bool TakeLogged(std::string_view text);

private:
    EngineOptions MakeEngineOptions(const Options& options);
    void Measure(const std::function<void()>& work);

    RunReport& _report;
    float _frameSeconds;
    bool _bootsGame;
    bool _loadedScene = false;
    std::deque<std::string> _unreadLog;
    std::function<void(Playthrough&)> _afterFrame;
    RandomGenerator _chance;
    ScriptedFinger _finger{[this] { RunFrame(); }};
    TemporaryFolder _temporaryFolder;
    OffScreenView _view;
    Engine _engine;
};

/// Holds a script back until the game is ready for it. It does not apply with --scene.
///
///     const BootCondition kLevelLoaded{"the first level", &IsLevelLoaded};
struct BootCondition {
    BootCondition(std::string what, bool (*holds)());
};

}  // namespace playtest
