/*
 * The `screenshot FILE` command writes the current picture as a PNG; the name is the line's whole
 * rest.
 */
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

Step ReadScreenshot(Arguments& arguments) {
    return [file = arguments.Rest()](Playthrough& play) { play.Capture().WritePng(file); };
}

const Command kScreenshot{"screenshot", &ReadScreenshot};

}  // namespace
}  // namespace playtest
