#pragma once

#include "engine/devui/elements/element.h"

namespace engine {

/// Sets the shown children of an element in a column or in rows, from the top left. Across the flow they fill the
/// room; along it they get their natural size, and those that grow share what is left.
class FlowLayout {
public:
    explicit FlowLayout(const Element& parent);

    float NaturalWidth() const;
    float HeightAt(float width) const;
    void Arrange(const Rect& box) const;

private:
    /// The children that stand side by side.
    struct Line {
        std::span<const std::unique_ptr<Element>> children;
        int shown = 0;
        /// Without the gaps.
        float naturalWidth = 0;
        float grow = 0;
    };

    /// In a column every child is a line.
    Line LineFrom(size_t first, float width) const;
    float WidthIn(const Line& line, Element& child, float width) const;
    float HeightOf(const Line& line, float width) const;
    /// The line's share of spare height.
    float GrowOf(const Line& line) const;
    void Place(const Line& line, const Rect& box) const;

    template <class Visit>
    void ForEachLine(float width, const Visit& visit) const;

    std::span<const std::unique_ptr<Element>> _children;
    ElementFlow _flow;
    float _gap;
};

}  // namespace engine
