/*
 * Commands that hold the script back for a span of simulated time, or until an object or a log
 * message appears. Their steps run frames through the playthrough, and `until` fails after its
 * default patience of 60 seconds.
 */
#include "engine/base/failure.h"
#include "engine/scene/scene.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

Step ReadWait(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playthrough& play) { play.Wait(seconds); };
}

Step ReadUntil(Arguments& arguments) {
    const std::string kind = arguments.Word();
    if (kind == "active") {
        return [name = arguments.Rest()](Playthrough& play) {
            play.WaitUntil([&] { return Scenes::FindObject(name) != nullptr; }, "an active object of that name");
        };
    }
    if (kind == "log") {
        return [text = arguments.Rest()](Playthrough& play) {
            // Uses the message up, so two equal lines need two messages.
            play.WaitUntil([&] { return play.TakeLogged(text); }, "that text in the log");
        };
    }
    throw ArgumentFailure("Expected \"active\" or \"log\", not \"{}\"", kind);
}

const Command kWait{"wait", &ReadWait};
const Command kUntil{"until", &ReadUntil};

}  // namespace
}  // namespace playtest
