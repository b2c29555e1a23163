#include <filesystem>

#include "engine/scene/time.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

/// `film S FOLDER`: from now on, a screenshot every S seconds of unscaled time, numbered from 000.png.
Step ReadFilm(Arguments& arguments) {
    const float every = arguments.Seconds();
    return [every, folder = std::filesystem::path(arguments.Rest())](Playthrough& play) {
        std::filesystem::create_directories(folder);
        play.AfterEachFrame([every, folder, next = Time::UnscaledNow(), count = 0](Playthrough& film) mutable {
            if (Time::UnscaledNow() < next) return;
            next += every;
            film.Capture().WritePng(folder / fmt::format("{:03}.png", count++));
        });
    };
}

const Command kFilm{"film", &ReadFilm};

}  // namespace
}  // namespace playtest
