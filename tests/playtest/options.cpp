/*
 * Turns the command line into Options. Parse pulls one argument at a time, and Take stores it,
 * drawing an option's value from the same CommandLine. Checks that concern the whole follow once
 * all arguments are read.
 */
#include "tests/playtest/options.h"

#include <limits>

#include "engine/base/build_info.h"
#include "engine/base/failure.h"

namespace playtest {
namespace {

void Take(std::string_view option, CommandLine& arguments, Options& options) {
    if (option == "--data-dir") {
        options.dataFolder = arguments.Text();
    } else if (option == "--content") {
        options.contentFolders.emplace_back(arguments.Text());
    } else if (option == "--scene") {
        options.scene = arguments.Text();
    } else if (option == "--seed") {
        options.seed = arguments.Integer(0, std::numeric_limits<int>::max());
    } else if (option == "--fps") {
        options.framesPerSecond = arguments.Integer(1, 1000);
    } else if (option == "--size") {
        options.size = arguments.Size();
    } else if (option == "--samples") {
        options.samples = true;
    } else if (option == "--help") {
        options.help = true;
    } else if (options.script.empty() && (option == "-" || !option.starts_with('-'))) {
        // Only the first plain word, or a lone "-", becomes the script. In `a.txt b.txt` the
        // second one falls through to the failure.
        options.script = option;
    } else {
        throw ArgumentFailure("Unexpected argument {}", option);
    }
}

}  // namespace

Options Options::Parse(CommandLine arguments) {
    Options options;
    while (const std::optional<std::string_view> option = arguments.Next()) Take(*option, arguments, options);
    if (options.script.empty() && !options.help) throw ArgumentFailure("No script was given");
    // Runs before the defaults are added, so only folders named on the command line are tested.
    for (const std::filesystem::path& folder : options.contentFolders) {
        if (!std::filesystem::is_directory(folder)) throw ArgumentFailure("There is no folder {}", folder.string());
    }
    // Any `--content` replaces the shipped folder. The test folder is appended last because the
    // first folder that has a file wins.
    if (options.contentFolders.empty()) options.contentFolders = {BuildInfo::kContentFolder};
    // The test scenes, which the game itself never refers to.
    options.contentFolders.push_back(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/data");
    return options;
}

}  // namespace playtest
