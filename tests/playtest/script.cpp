/*
 * Turns a script into steps and runs them in order. Load strips comments and skips blank lines,
 * and AddLine lets each command's reader take its arguments at once, so that wrong wording shows
 * before the game starts. Run then only calls the finished steps.
 */
#include "tests/playtest/script.h"

#include <fstream>
#include <iostream>

#include "engine/base/failure.h"

namespace playtest {
namespace {

// `a #b` is cut after the space, while `a#b` stays whole.
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

}  // namespace

Script Script::Load(const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    std::istream& input = path == "-" ? std::cin : file;

    Script script;
    int number = 0;
    for (std::string line; std::getline(input, line);) {
        // Counts blank lines as well, so that messages give the line's number in the file.
        ++number;
        Arguments words(WithoutComment(line));
        if (words.AtEnd()) continue;
        const std::string text = words.Rest();
        script.AddLine(fmt::format("{}, line {}: {}", path == "-" ? "standard input" : path, number, text), text);
    }
    // A file that did not open fails the first read without reaching its end, and so ends up here.
    if (!input.eof()) throw Failure("The script {} cannot be read", path);
    return script;
}

void Script::AddLine(std::string place, std::string_view text) {
    try {
        Arguments arguments(text);
        Step step = Command::Find(arguments.Word())(arguments);
        if (!arguments.AtEnd()) throw ArgumentFailure("\"{}\" is one argument too many", arguments.Word());
        // `place` is moved only after the parsing, as the handler below still needs it.
        _lines.push_back({std::move(place), std::move(step)});
    } catch (const ArgumentFailure& failure) {
        throw Failure("{}: {}", place, failure.what());
    }
}

void Script::Run(Playthrough& play) const {
    for (const Line& line : _lines) {
        try {
            line.step(play);
        } catch (const std::exception& failure) {
            throw Failure("{}: {}", line.place, failure.what());
        }
    }
}

}  // namespace playtest
