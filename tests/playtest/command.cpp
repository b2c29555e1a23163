/*
 * Splits a command's text into checked arguments and keeps the table that maps command names to
 * their readers. Arguments walks forward through a view of the text, each read taking its word off
 * the front, so the text must outlive it and reads must follow the order of the script.
 */
#include "tests/playtest/command.h"

#include <map>

#include "engine/base/failure.h"
#include "engine/base/text/number_parse.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kMaxSeconds = 1e6f;

std::map<std::string, Command::Reader>& Readers() {
    // Commands register from constants in other source files, whose order of construction is not
    // fixed, so the table is made on first use.
    static std::map<std::string, Command::Reader> readers;
    return readers;
}

}  // namespace

std::string Arguments::Word() {
    // Checked first because the search below would find nothing in blank text, and its result
    // could not be used as a length.
    if (AtEnd()) throw ArgumentFailure("An argument is missing");
    _rest.remove_prefix(_rest.find_first_not_of(kBlanks));
    std::string word(_rest.substr(0, _rest.find_first_of(kBlanks)));
    _rest.remove_prefix(word.size());
    return word;
}

std::string Arguments::Rest() {
    std::string rest = Word();
    // Inner blanks stay and trailing ones go: "Play  Now " gives "Play  Now". With only blanks
    // left, the search yields npos, and adding 1 makes the length 0.
    rest += _rest.substr(0, _rest.find_last_not_of(kBlanks) + 1);
    _rest = {};
    return rest;
}

int Arguments::Integer(int min, int max) {
    const std::string word = Word();
    if (const std::optional<int> value = ParseInt(word); value && *value >= min && *value <= max) return *value;
    throw ArgumentFailure("\"{}\" is no whole number from {} to {}", word, min, max);
}

float Arguments::Number(float min, float max) {
    const std::string word = Word();
    if (const std::optional<float> value = ParseFloat(word); value && *value >= min && *value <= max) return *value;
    throw ArgumentFailure("\"{}\" is no number from {} to {}", word, min, max);
}

float Arguments::Seconds() {
    return Number(0, kMaxSeconds);
}

Vec2 Arguments::ViewportPoint() {
    const float x = Number(0, 1);
    return {x, Number(0, 1)};
}

bool Arguments::NextIsNumber() const {
    // Reads from a copy, so nothing is consumed.
    return !AtEnd() && ParseFloat(Arguments(*this).Word());
}

bool Arguments::AtEnd() const {
    return _rest.find_first_not_of(kBlanks) == std::string_view::npos;
}

Command::Command(std::string name, Reader read) {
    // A name that is already taken keeps its first reader.
    Readers().emplace(std::move(name), read);
}

Command::Reader Command::Find(const std::string& name) {
    if (const auto found = Readers().find(name); found != Readers().end()) return found->second;
    std::string known;
    for (const auto& [other, read] : Readers()) known += " " + other;
    throw ArgumentFailure("There is no command \"{}\". The commands are:{}", name, known);
}

}  // namespace playtest
