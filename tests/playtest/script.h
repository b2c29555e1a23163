#pragma once

#include <vector>

#include "tests/playtest/command.h"

namespace playtest {

/// One command a line. A "#" at the start of a word begins a comment.
class Script {
public:
    /// From a file, or from standard input for "-". Throws `Failure`, naming the line, when it is no valid script.
    static Script Load(const std::string& path);

    /// Throws `Failure`, naming the line, when a command fails.
    void Run(Playthrough& play) const;

private:
    struct Line {
        /// The file, the line's number and its text.
        std::string place;
        Step step;
    };

    void AddLine(std::string place, std::string_view text);

    std::vector<Line> _lines;
};

}  // namespace playtest
