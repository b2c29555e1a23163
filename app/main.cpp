/*
 * Turns the command line into a run of the game and an exit code. Options are parsed first, then
 * Run either prints text or hands over to Play, whose locals keep the window, renderer and engine
 * alive while the loop runs. A std::exception that leaves either step ends in main as one line on
 * stderr.
 */
#include <cstdio>
#include <random>

#include "app/options.h"
#include "engine/base/build_info.h"
#include "engine/base/failure.h"
#include "engine/platform/device.h"
#include "engine/platform/quit_signals.h"
#include "engine/runtime/window_loop.h"

namespace app {
namespace {

using namespace engine;

constexpr const char* kTitle = "Tautline";

std::filesystem::path DataFolder(const Options& options) {
    if (options.dataFolder) return *options.dataFolder;
    try {
        return Device::UserDataPath(kTitle);
    } catch (const Failure& failure) {
        fmt::print(stderr, "tautline: {}. Progress will not be kept.\n", failure.what());
        // Nothing can be made below it, so the game plays on as with a read-only folder.
        return "/dev/null";
    }
}

void Play(const Options& options) {
    QuitSignals::Catch();
    Window window({.title = kTitle, .size = options.size});
    FrameRenderer renderer;
    Engine engine({.contentFolders = {BuildInfo::kContentFolder},
                   .dataPath = DataFolder(options),
                   .seed = std::random_device()()});
    WindowLoop loop(engine, window, renderer);
    if (!engine.Start()) throw Failure("The game cannot start without its first scene");
    loop.Run();
    engine.Quit();
}

void Run(const Options& options) {
    // Help wins when both flags are given, and neither of them opens a window.
    if (options.help) {
        fmt::print("{}", Options::kUsage);
    } else if (options.version) {
        fmt::print("{} {}\n", kTitle, BuildInfo::kVersion);
    } else {
        Play(options);
    }
}

}  // namespace
}  // namespace app

int main(int count, char** arguments) {
    // Declared outside the try so that the handler can tell how far things got: still empty means
    // that parsing failed, which gives exit code 2 and the hint at --help, while a later failure
    // gives 1.
    std::optional<app::Options> options;
    try {
        options = app::Options::Parse(engine::CommandLine({arguments + 1, arguments + count}));
        app::Run(*options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tautline: {}{}\n", failure.what(), options ? "" : " (see --help)");
        return options ? 1 : 2;
    }
}
