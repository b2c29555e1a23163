#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace engine {

/// A failure of use or configuration. The engine catches it around each hook, routine and notification, logs it,
/// and the frame goes on. The message is a plain text, or a format with its arguments.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Failure(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// Something that is none, or has been destroyed, was used.
class NullFailure : public Failure {
    using Failure::Failure;
};

/// A value is not of the type that was asked for.
class CastFailure : public Failure {
    using Failure::Failure;
};

/// An argument is not acceptable.
class ArgumentFailure : public Failure {
    using Failure::Failure;
};

/// An index or a value lies outside its range.
class RangeFailure : public ArgumentFailure {
    using ArgumentFailure::ArgumentFailure;
};

/// The operation is not offered.
class NotSupportedFailure : public Failure {
    using Failure::Failure;
};

}  // namespace engine
