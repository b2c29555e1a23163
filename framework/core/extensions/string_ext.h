#pragma once

#include <string>
#include <string_view>

#include "engine/base/math/color.h"
#include "framework/framework.h"

namespace framework {

/// Wraps a text in the rich-text tags that labels and the log console understand.
struct StringExt {
    static std::string Bold(std::string_view text);
    static std::string Italic(std::string_view text);
    static std::string Size(std::string_view text, int size);

    /// `color` is a colour's name, or "#" and its hex digits.
    static std::string Color(std::string_view text, std::string_view color);
    /// Alpha is not written.
    static std::string Color(std::string_view text, const engine::Color& color);

    static std::string Green(std::string_view text) { return Color(text, engine::Color{0, 1, 0}); }
    static std::string Red(std::string_view text) { return Color(text, engine::Color{1, 0, 0}); }
    static std::string Blue(std::string_view text) { return Color(text, engine::Color{0, 0, 1}); }
    static std::string Yellow(std::string_view text) {
        return Color(text, engine::Color{1, 0.92156863f, 0.015686275f});
    }
    static std::string Magenta(std::string_view text) { return Color(text, engine::Color{1, 0, 1}); }
    static std::string Orange(std::string_view text) { return Color(text, engine::Color{1, 0.5f, 0}); }
    static std::string Cyan(std::string_view text) { return Color(text, engine::Color{0, 1, 1}); }
};

}  // namespace framework
