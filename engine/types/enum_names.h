#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

struct DataNode;

/// Enumerators from 0 up to this are known by name.
inline constexpr int kEnumNameCount = 128;

/// Cuts an enumerator's name out of the compiler's spelling of this function; empty for a value that has no name.
template <auto Value>
consteval auto SpellEnumerator() {
    std::string_view spelling = __PRETTY_FUNCTION__;
    spelling.remove_suffix(1);
    spelling.remove_prefix(spelling.find_last_of(": )") + 1);
    return spelling.front() >= '0' && spelling.front() <= '9' ? std::string_view() : spelling;
}

/// The names of an `enum class` by value, empty where there is none. Content writes enumerators by these names.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static constexpr auto kNames = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
    }
    (std::make_integer_sequence<int, kEnumNameCount>());
    return kNames;
}

/// The enumerator's name; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumNameCount ? EnumNames<Enum>()[index] : std::string_view();
}

/// Reads a name, a number, or a list of flags to combine.
int ReadEnumValue(std::span<const std::string_view> names, const DataNode& node);

}  // namespace engine
