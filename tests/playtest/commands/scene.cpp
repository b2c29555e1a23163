/*
 * The `scene PATH` command starts an asynchronous load, runs frames until it is done, and only
 * then asks whether it failed, which fails the script at that line.
 */
#include "engine/base/failure.h"
#include "engine/content/scene_loader.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

Step ReadScene(Arguments& arguments) {
    return [path = arguments.Word()](Playthrough& play) {
        const SceneOperation load = SceneLoader::LoadAsync(path, LoadMode::Single);
        play.WaitUntil([&] { return load.IsDone(); }, "the scene");
        if (load.HasFailed()) throw Failure("The scene could not be loaded");
    };
}

const Command kScene{"scene", &ReadScene};

}  // namespace
}  // namespace playtest
