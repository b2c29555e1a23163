#pragma once

#include <string>
#include <vector>

#include "tests/playtest/playtest.h"

namespace playtest {

/// The figures of one run. Times are milliseconds of the main thread's processor time.
struct RunReport {
    static double ProcessorMilliseconds();

    /// One line, with the process's peak memory added.
    std::string ToJson() const;

    int frames = 0;
    int errors = 0;
    /// Of the frames that loaded no scene.
    std::vector<double> frameTimes;
    double longestLoad = 0;
    size_t liveObjects = 0;
    std::string stateHash;
};

}  // namespace playtest
