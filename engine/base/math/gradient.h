#pragma once

#include <vector>

#include "engine/base/math/color.h"

namespace engine {

/// A colour that changes over 0..1, with separate keys for colour and for alpha. Beyond its keys it keeps the nearest.
/// Without colour keys it is white, and without alpha keys opaque.
class Gradient {
public:
    /// The colour's own alpha is not used.
    struct ColorKey {
        Color color;
        float time = 0;

        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        float alpha = 1;
        float time = 0;

        bool operator==(const AlphaKey&) const = default;
    };

    Gradient() = default;
    /// Keys may come in any order; those of equal time keep theirs, and make a jump.
    explicit Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys = {});

    /// The colours, alpha included, spread evenly over 0..1.
    static Gradient Through(const std::vector<Color>& colors);

    Color Evaluate(float time) const;

    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace engine
