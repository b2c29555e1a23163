/*
 * Puts a text between an opening and a closing tag. The text is inserted as it is, so calls can be
 * nested to combine styles.
 */
#include "framework/core/extensions/string_ext.h"

#include <fmt/format.h>

#include "engine/base/text/letters.h"

namespace framework {

std::string StringExt::Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string StringExt::Italic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

std::string StringExt::Size(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string StringExt::Color(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringExt::Color(std::string_view text, const engine::Color& color) {
    // Keeping six hex digits drops the alpha; pure green becomes "#00ff00".
    return Color(text, "#" + ToLower(color.ToHex().substr(0, 6)));
}

}  // namespace framework
