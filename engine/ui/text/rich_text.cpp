/*
 * Flattens tagged text into a list of characters that each carry their full style. The parser goes
 * from front to back and tries a tag at each `<`; if that fails, the bracket becomes an ordinary
 * character. Tags open and close values on four separate stacks, and Add stamps each character
 * with the innermost value of each. As the stacks are independent, tags of different kinds may
 * overlap without closing in order.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/base/text/unicode.h"
#include "engine/ui/text/icons.h"

namespace engine {
namespace {

// In bytes, both brackets included. It also bounds the search for a closing bracket after each
// `<`.
constexpr size_t kLongestTag = 32;
constexpr float kLargestScale = 100;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},    {"blue", {0, 0, 1}},    {"cyan", {0, 1, 1}},
    {"green", {0, 1, 0}}, {"magenta", {1, 0, 1}}, {"orange", {1, 0.5f, 0}},
    {"red", {1, 0, 0}},   {"white", kWhite},      {"yellow", {1, 0.92f, 0}},
};

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    size_t length = 0;
    // The parsing loops run until the text is used up, so the length must be at least 1 even for
    // malformed bytes.
    const char32_t code = DecodeUtf8(text, length);
    text.remove_prefix(length);
    return code;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return Color::FromHex(text);
}

std::optional<float> ParseScale(std::string_view text, float baseSize) {
    const bool isPercentage = text.ends_with('%');
    if (isPercentage) text.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters spoil the number, so `<size=40px>` stays in the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // With a base size of 20, "40" gives 2 and "150%" gives 1.5.
    const float scale = number / (isPercentage ? 100 : baseSize);
    // Also turns away NaN, and the infinity that a base size of 0 would give.
    return scale > 0 && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
}

/// The values of the open tags of one kind. Tags nested deeper than it can hold are counted, but change nothing.
template <class T>
class OpenTags {
public:
    bool Open(const std::optional<T>& value) {
        // The value could not be read, so the caller leaves the tag in the text.
        if (!value) return false;
        // A ninth nested tag is only counted, and the eighth value stays in force. Counting it
        // lets its closing tag bring the depth back to 8 without ending the eighth.
        if (_depth < _values.size()) _values[_depth] = *value;
        ++_depth;
        return true;
    }
    bool Close() {
        // A closing tag with nothing open changes nothing, yet it is still taken out of the text.
        if (_depth > 0) --_depth;
        return true;
    }
    std::optional<T> Innermost() const {
        return _depth > 0 ? std::optional(_values[std::min(_depth, _values.size()) - 1]) : std::nullopt;
    }

private:
    std::array<T, 8> _values{};
    size_t _depth = 0;
};

class Parser {
public:
    Parser(float baseSize, std::vector<StyledCharacter>& characters) : _baseSize(baseSize), _characters(characters) {}

    void Parse(std::string_view text) {
        while (!text.empty()) {
            // Only one character is taken after a failed tag, so in "< <b>" the second bracket
            // still gets its turn.
            if (!TakeTag(text)) Add(TakeCharacter(text), false);
        }
    }

private:
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b") return _bold.Open(true);
        if (tag == "/b") return _bold.Close();
        if (tag == "i") return _italic.Open(true);
        if (tag == "/i") return _italic.Close();
        if (tag == "/size") return _scale.Close();
        if (tag == "/color") return _color.Close();
        // Without an equals sign `find` gives npos, which wraps to 0 here, and the value is the
        // whole tag. The prefix tests below then fail.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("size=")) return _scale.Open(ParseScale(value, _baseSize));
        if (tag.starts_with("color=")) return _color.Open(ParseColor(value));
        const auto icon = tag.starts_with("icon=") ? FindIcon(value) : std::nullopt;
        // An icon takes the style in force here and opens nothing, so it has no closing tag.
        if (icon) Add(*icon, true);
        return icon.has_value();
    }

    void Add(char32_t code, bool isIcon) {
        // Only true is ever opened for bold and italic, so having a value is enough.
        _characters.push_back({code, isIcon, _bold.Innermost().has_value(), _italic.Innermost().has_value(),
                               _scale.Innermost().value_or(1), _color.Innermost()});
    }

    float _baseSize;
    std::vector<StyledCharacter>& _characters;
    OpenTags<bool> _bold;
    OpenTags<bool> _italic;
    OpenTags<float> _scale;
    OpenTags<Color> _color;
};

}  // namespace

void ParseRichText(std::string_view text, float baseSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    // A new parser for each text, so tags left open do not carry over into the next.
    Parser(baseSize, characters).Parse(text);
}

void ParsePlainText(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    while (!text.empty()) characters.push_back({.code = TakeCharacter(text)});
}

}  // namespace engine
