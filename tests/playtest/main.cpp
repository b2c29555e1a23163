/*
 * Plays a script against the game and prints the report as one line of JSON. Options and script
 * are read in full before an engine exists, so mistakes in them give status 2, while a failed
 * command or a logged error gives 1.
 */
#include <cstdio>

#include "tests/playtest/playthrough.h"
#include "tests/playtest/script.h"

namespace playtest {
namespace {

enum ExitStatus { kPassed = 0, kFailed = 1, kBadUse = 2 };

/// Says why on standard error, and gives false, when `action` fails.
bool Attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        return false;
    }
}

ExitStatus Play(const Options& options, const Script& script) {
    // Declared outside the playthrough, which keeps a reference to it for as long as it lives.
    RunReport report;
    bool completed = false;
    Attempt([&] {
        Playthrough play(options, report);
        // The inner attempts catch their failures here so that Finish still runs. A failed Boot
        // skips the script.
        completed = Attempt([&] { play.Boot(); }) && Attempt([&] { script.Run(play); });
        play.Finish();
    });
    fmt::print("{}\n", report.ToJson());
    return completed && report.errors == 0 ? kPassed : kFailed;
}

ExitStatus Run(CommandLine arguments) {
    Options options;
    const bool understood = Attempt([&] { options = Options::Parse(arguments); });
    if (!understood || options.help) {
        fmt::print(understood ? stdout : stderr, "{}", Options::kUsage);
        return understood ? kPassed : kBadUse;
    }
    Script script;
    return Attempt([&] { script = Script::Load(options.script); }) ? Play(options, script) : kBadUse;
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
    return playtest::Run(engine::CommandLine({arguments + 1, arguments + count}));
}
