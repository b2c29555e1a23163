#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math/vector.h"

namespace engine {

/// A program's arguments, read one by one. Whatever is missing or malformed is an `ArgumentFailure` that names the
/// option.
class CommandLine {
public:
    /// Without the program's own name.
    explicit CommandLine(std::span<const char* const> arguments) : _rest(arguments) {}

    /// The next option or plain argument, or none at the end.
    std::optional<std::string_view> Next();

    /// The value of the option that `Next` has just given, written after it or joined to it by "=".
    std::string Text();
    int Integer(int min, int max);
    /// Pixels, written as 540x960.
    Vec2i Size();

private:
    std::span<const char* const> _rest;
    std::string_view _option;
    std::optional<std::string_view> _joinedValue;
};

}  // namespace engine
