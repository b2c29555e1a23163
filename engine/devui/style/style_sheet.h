#pragma once

#include <vector>

#include "engine/devui/style/element_style.h"
#include "engine/devui/style/style_selector.h"
#include "engine/scene/asset.h"

namespace engine {

/// A style for the elements that a selector picks.
struct StyleRule : ElementStyle {
    static void Describe(TypeBuilder<StyleRule>& type);

    StyleSelector select;
};

/// Rules that style elements. Where two set the same thing the later one holds, however particular their selectors are.
class StyleSheet : public Asset {
public:
    static void Describe(TypeBuilder<StyleSheet>& type);

    void ApplyTo(const Element& element, ElementStyle& style) const;

private:
    std::vector<StyleRule> _rules;
};

}  // namespace engine
