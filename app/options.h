#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/command_line.h"

namespace app {

/// What the player asked for on the command line.
struct Options {
    /// Throws `ArgumentFailure` for anything that it does not understand.
    static Options Parse(engine::CommandLine arguments);

    static constexpr std::string_view kUsage = R"(Usage: tautline [OPTION]...

  --data-dir DIR   keep saves and preferences in DIR instead of the user's data folder
  --size WxH       open the window at that size, such as 540x960
  --help           show this text
  --version        show the version
)";

    std::optional<std::filesystem::path> dataFolder;
    std::optional<engine::Vec2i> size;
    bool help = false;
    bool version = false;
};

}  // namespace app
