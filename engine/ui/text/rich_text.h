#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math/color.h"

namespace engine {

/// One character or icon of a text, with the style that the tags around it give it.
struct StyledCharacter {
    char32_t code = ' ';
    bool isIcon = false;
    bool bold = false;
    bool italic = false;
    /// Its size as a multiple of the text's own.
    float scale = 1;
    /// None for the text's own colour.
    std::optional<Color> color;
};

/// Reads UTF-8 text with these tags, which may nest:
///
///     <b>..</b>  <i>..</i>  <size=40>..</size>  <size=150%>..</size>  <color=#ffcc00>..</color>  <color=red>..</color>
///     <icon=coin>
///
/// Anything else in angle brackets is kept as it stands. `baseSize` is what
/// absolute sizes are measured against. Replaces the contents of `characters`, and allocates only to grow it.
void ParseRichText(std::string_view text, float baseSize, std::vector<StyledCharacter>& characters);

/// As `ParseRichText`, but tags are text like any other.
void ParsePlainText(std::string_view text, std::vector<StyledCharacter>& characters);

}  // namespace engine
