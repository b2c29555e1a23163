/*
 * Steps through the arguments one option at a time and turns their values into text, bounded
 * numbers or sizes. Next takes an option, and one of the value methods may then take what belongs
 * to it, written as `--name=value` or as the following argument.
 */
#include "engine/platform/command_line.h"

#include <utility>

#include "engine/base/failure.h"
#include "engine/base/text/number_parse.h"

namespace engine {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

std::optional<int> ParseWithin(std::string_view text, int min, int max) {
    const std::optional<int> value = ParseInt(text);
    return value && *value >= min && *value <= max ? value : std::nullopt;
}

}  // namespace

std::optional<std::string_view> CommandLine::Next() {
    // Text clears the joined value, so one that is still here belongs to an option whose value was
    // not asked for.
    if (_joinedValue) throw ArgumentFailure("{} takes no value", _option);
    if (_rest.empty()) return std::nullopt;
    _option = _rest.front();
    _rest = _rest.subspan(1);
    // Splits at the first equals sign, so `--a=b=c` gives `--a` and `b=c`. Arguments without two
    // leading dashes stay whole.
    if (const size_t equals = _option.find('='); _option.starts_with("--") && equals != _option.npos) {
        _joinedValue = _option.substr(equals + 1);
        _option = _option.substr(0, equals);
    }
    return _option;
}

std::string CommandLine::Text() {
    std::optional<std::string_view> value = std::exchange(_joinedValue, std::nullopt);
    // A joined value counts even when empty, so `--name=` fails below and does not swallow the
    // next argument.
    if (!value && !_rest.empty()) {
        value = _rest.front();
        _rest = _rest.subspan(1);
    }
    if (!value || value->empty()) throw ArgumentFailure("{} needs a value", _option);
    return std::string(*value);
}

int CommandLine::Integer(int min, int max) {
    const std::string text = Text();
    if (const std::optional<int> value = ParseWithin(text, min, max)) return *value;
    throw ArgumentFailure("{} needs a whole number from {} to {}, not \"{}\"", _option, min, max, text);
}

Vec2i CommandLine::Size() {
    const std::string text = Text();
    if (const size_t cross = text.find('x'); cross != text.npos) {
        const std::optional<int> width = ParseWithin(text.substr(0, cross), kMinSide, kMaxSide);
        const std::optional<int> height = ParseWithin(text.substr(cross + 1), kMinSide, kMaxSide);
        if (width && height) return {*width, *height};
    }
    throw ArgumentFailure("{} needs a size such as 540x960, each side from {} to {}, not \"{}\"", _option, kMinSide,
                          kMaxSide, text);
}

}  // namespace engine
