/*
 * Builds new colours from an existing one and leaves the argument unchanged.
 */
#pragma once

#include <optional>

#include "engine/base/math/color.h"
#include "framework/framework.h"

namespace framework {

/// Changes single channels, as in `ColorExt::With(color, {.a = 0.5f})`.
struct ColorExt {
    struct Channels {
        std::optional<float> r, g, b, a;
    };

    struct Factors {
        float r = 1;
        float g = 1;
        float b = 1;
    };

    static Color With(const Color& color, const Channels& given) {
        // A channel given as 0 is still written, because only one that was left out falls back to
        // the colour's own value.
        return {given.r.value_or(color.r), given.g.value_or(color.g), given.b.value_or(color.b),
                given.a.value_or(color.a)};
    }

    /// The result is opaque.
    static Color Mult(const Color& color, const Factors& by) {
        // Products are not limited to 1: a channel of 0.8 times 2 gives 1.6.
        return {color.r * by.r, color.g * by.g, color.b * by.b, 1};
    }
    static Color Mult(const Color& color, float factor) { return Mult(color, Factors{factor, factor, factor}); }
};

}  // namespace framework
