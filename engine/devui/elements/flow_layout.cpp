/*
 * Splits the shown children into lines, then measures or places those lines from the top down.
 * Nothing is cached: each pass forms the lines again through LineFrom, so measuring and arranging
 * at the same width break in the same places. WidthIn settles widths within a line, and GrowOf
 * decides how spare height is divided among lines.
 */
#include "engine/devui/elements/flow_layout.h"

namespace engine {
namespace {

/// Keeps rounding from wrapping a row that was given exactly its natural width.
constexpr float kSlack = 0.01f;

}  // namespace

FlowLayout::FlowLayout(const Element& parent)
    : _children(parent.Children()),
      _flow(parent.Style().flow.value_or(ElementFlow::Column)),
      _gap(parent.Style().gap.value_or(0)) {}

template <class Visit>
void FlowLayout::ForEachLine(float width, const Visit& visit) const {
    for (size_t first = 0; first < _children.size();) {
        const Line line = LineFrom(first, width);
        if (line.shown > 0) visit(line);
        // Hidden children count here too. LineFrom takes at least one child, so the loop always
        // moves on.
        first += line.children.size();
    }
}

float FlowLayout::NaturalWidth() const {
    float widest = 0;
    ForEachLine(kInfinity, [&](const Line& line) {
        widest = std::max(widest, line.naturalWidth + _gap * static_cast<float>(line.shown - 1));
    });
    return widest;
}

float FlowLayout::HeightAt(float width) const {
    // Starting one gap short leaves gaps only between lines: two lines of 20 with a gap of 4 give
    // -4 + 24 + 24 = 44. With no lines the result is clamped to 0.
    float height = -_gap;
    ForEachLine(width, [&](const Line& line) { height += HeightOf(line, width) + _gap; });
    return std::max(height, 0.0f);
}

void FlowLayout::Arrange(const Rect& box) const {
    float grow = 0;
    ForEachLine(box.width, [&](const Line& line) { grow += GrowOf(line); });
    const float sparePerGrow = grow > 0 ? std::max(0.0f, box.height - HeightAt(box.width)) / grow : 0;

    // Y points up, so lines are placed downwards from the upper edge.
    float top = box.Max().y;
    ForEachLine(box.width, [&](const Line& line) {
        const float height = HeightOf(line, box.width) + sparePerGrow * GrowOf(line);
        Place(line, {box.x, top - height, box.width, height});
        top -= height + _gap;
    });
}

FlowLayout::Line FlowLayout::LineFrom(size_t first, float width) const {
    Line line;
    size_t end = first;
    for (; end < _children.size(); ++end) {
        Element& child = *_children[end];
        if (!child.IsShown()) continue;
        if (line.shown > 0 && _flow == ElementFlow::Column) break;
        // A column needs its children's widths only when it is asked for its own.
        const float childWidth = _flow == ElementFlow::Column && width < kInfinity ? 0 : child.NaturalWidth();
        // `line.shown` is also the number of gaps once this child joins: 40 + 4 + 40 needs 84.
        const bool fits = line.naturalWidth + _gap * static_cast<float>(line.shown) + childWidth <= width + kSlack;
        // The first shown child is taken even when it is too wide. A plain row never breaks;
        // WidthIn shrinks it instead.
        if (line.shown > 0 && _flow == ElementFlow::WrappingRow && !fits) break;
        ++line.shown;
        line.naturalWidth += childWidth;
        line.grow += child.Style().grow.value_or(0);
    }
    line.children = _children.subspan(first, end - first);
    return line;
}

float FlowLayout::WidthIn(const Line& line, Element& child, float width) const {
    if (_flow == ElementFlow::Column) return width;
    const float room = std::max(0.0f, width - _gap * static_cast<float>(line.shown - 1));
    // Too little room shrinks all in proportion: widths 80 and 40 in a room of 60 become 40 and
    // 20. The test also keeps the divisor above zero.
    if (room < line.naturalWidth) return child.NaturalWidth() * room / line.naturalWidth;
    const float share = line.grow > 0 ? child.Style().grow.value_or(0) / line.grow : 0;
    // With 80 to spare, a child with grow 1 in a line totalling 2 gains 40. If none grows, the
    // rest stays empty.
    return child.NaturalWidth() + (room - line.naturalWidth) * share;
}

float FlowLayout::HeightOf(const Line& line, float width) const {
    float height = 0;
    for (const std::unique_ptr<Element>& child : line.children) {
        if (child->IsShown()) height = std::max(height, child->HeightAt(WidthIn(line, *child, width)));
    }
    return height;
}

float FlowLayout::GrowOf(const Line& line) const {
    // In a column, `grow` acts on height. A plain row is a single line and takes all spare height,
    // while wrapped lines keep their own.
    return _flow == ElementFlow::Column ? line.grow : _flow == ElementFlow::Row ? 1 : 0;
}

void FlowLayout::Place(const Line& line, const Rect& box) const {
    float left = box.x;
    for (const std::unique_ptr<Element>& child : line.children) {
        if (!child->IsShown()) continue;
        const float width = WidthIn(line, *child, box.width);
        child->Arrange({left, box.y, width, box.height});
        left += width + _gap;
    }
}

}  // namespace engine
