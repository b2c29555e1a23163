/*
 * Looks up colour and alpha separately, as their keys may lie at different times, and then puts
 * the alpha into the colour. Both lookups go through `Blend`, which needs its keys sorted by time.
 */
#include "engine/base/math/gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::*value, float time) {
    // A default key supplies the fallback: white for colours, 1 for alpha.
    if (keys.empty()) return Key{}.*value;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    // This key is no later than `time` and the next is strictly later, so the two times differ
    // even where keys share one.
    const Key& from = next[-1];
    const Key& to = *next;
    return Lerp(from.*value, to.*value, InverseLerp(from.time, to.time, time));
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    std::ranges::stable_sort(_colorKeys, {}, &ColorKey::time);
    std::ranges::stable_sort(_alphaKeys, {}, &AlphaKey::time);
}

Gradient Gradient::Through(const std::vector<Color>& colors) {
    Gradient gradient;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Three colours get the times 0, 0.5 and 1. They rise with the index, so the keys need no
        // sorting.
        const float time = InverseLerp(0, static_cast<float>(colors.size() - 1), static_cast<float>(i));
        gradient._colorKeys.push_back({colors[i], time});
        gradient._alphaKeys.push_back({colors[i].a, time});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    return Blend(_colorKeys, &ColorKey::color, time).WithAlpha(Blend(_alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace engine
