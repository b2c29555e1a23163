/*
 * Reads the command line from front to back in one pass, where an option with a value takes it
 * from the same list before the next option is read, and a repeated option overwrites the earlier
 * value.
 */
#include "app/options.h"

#include "engine/base/failure.h"

namespace app {

Options Options::Parse(engine::CommandLine arguments) {
    Options options;
    while (const std::optional<std::string_view> option = arguments.Next()) {
        if (option == "--data-dir") {
            options.dataFolder = arguments.Text();
        } else if (option == "--size") {
            options.size = arguments.Size();
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            throw engine::ArgumentFailure("Unknown option {}", *option);
        }
    }
    return options;
}

}  // namespace app
