/*
 * The settings of one run, filled by Parse and then read by main and the Playthrough constructor.
 * An absent `dataFolder` means a temporary one, and an absent `scene` means that the game itself
 * is booted.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/command_line.h"
#include "tests/playtest/playtest.h"

namespace playtest {

struct Options {
    /// Throws `ArgumentFailure` for anything that it does not understand.
    static Options Parse(CommandLine arguments);

    // The defaults named in this text repeat the initializers below, so the two must change
    // together.
    static constexpr std::string_view kUsage = R"(Usage: playtest [OPTION]... SCRIPT     (- reads standard input)

  --data-dir DIR   the data folder; a fresh temporary one by default
  --content DIR    in place of the shipped content; of several, the first that has a file wins
  --scene PATH     boot into that scene instead of the game
  --seed N         1 by default
  --fps N          frames to a simulated second, 60 by default
  --size WxH       540x960 by default
  --samples        smooth edges with four samples a pixel, as on a graphics card, in place of the edge filter
)";

    std::optional<std::filesystem::path> dataFolder;
    // Never empty after Parse, which adds to it.
    std::vector<std::filesystem::path> contentFolders;
    std::optional<std::string> scene;
    int seed = 1;
    int framesPerSecond = 60;
    Vec2i size{540, 960};
    bool samples = false;
    std::string script;
    bool help = false;
};

}  // namespace playtest
