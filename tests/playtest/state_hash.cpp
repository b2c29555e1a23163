/*
 * Condenses the game's state into 16 hexadecimal digits. Registered sources add their text in the
 * order of their names, so the order of registration does not matter.
 */
#include "tests/playtest/state_hash.h"

#include <map>

#include <fmt/format.h>

namespace playtest {
namespace {

std::map<std::string, void (*)(StateHash&)>& Sources() {
    static std::map<std::string, void (*)(StateHash&)> sources;
    return sources;
}

}  // namespace

std::string StateHash::OfWorld() {
    StateHash hash;
    for (const auto& [name, add] : Sources()) add(hash);
    return fmt::format("{:016x}", hash._value);
}

void StateHash::AddText(std::string_view text) {
    // The length goes in first, so that "ab", "c" differs from "a", "bc".
    Add(text.size());
    AddBytes(text);
}

void StateHash::AddBytes(std::string_view bytes) {
    for (const unsigned char byte : bytes) _value = (_value ^ byte) * 0x100000001b3;
}

StateSource::StateSource(std::string name, void (*add)(StateHash&)) {
    Sources().emplace(std::move(name), add);
}

}  // namespace playtest
