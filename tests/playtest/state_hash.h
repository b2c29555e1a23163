#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "tests/playtest/playtest.h"

namespace playtest {

/// A fingerprint of the world, to the bit: two runs that went the same way have the same one.
class StateHash {
public:
    /// Of the running engine, from every `StateSource`.
    static std::string OfWorld();

    void AddText(std::string_view text);
    /// Numbers, vectors and rotations: values with no padding and no pointers.
    template <class T>
    requires std::is_trivially_destructible_v<T>
    void Add(const T& value) { AddBytes({reinterpret_cast<const char*>(&value), sizeof(value)}); }

private:
    void AddBytes(std::string_view bytes);

    uint64_t _value = 0xcbf29ce484222325;
};

/// Adds a part of the world to the hash. Sources go in the order of their names. One line in a source file does it:
///
///     const StateSource kBodies{"bodies", &AddBodies};
struct StateSource {
    StateSource(std::string name, void (*add)(StateHash&));
};

}  // namespace playtest
