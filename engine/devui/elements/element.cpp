/*
 * Keeps a tree of owned boxes and takes it through styling, measuring, arranging, painting and
 * picking. Restyle has to come first, because sizes, visibility and look are read from `_style`;
 * Arrange then stores the bounds that Paint and Pick use. The Inner methods leave the children to
 * a FlowLayout unless a subclass overrides them. Edits raise a flag at the top of the tree, which
 * TakeChanged reads and clears.
 */
#include "engine/devui/elements/element.h"

#include <algorithm>
#include <utility>

#include "engine/base/failure.h"
#include "engine/devui/elements/flow_layout.h"
#include "engine/devui/style/style_sheet.h"
#include "engine/ui/paint/box_painting.h"

namespace engine {
namespace {

constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void Element::SetName(std::string name) {
    _name = std::move(name);
    MarkChanged();
}

Element& Element::Insert(size_t index, std::unique_ptr<Element> child) {
    if (!child) throw NullFailure("No element was given to add to \"{}\"", _name);
    // An index equal to the number of children is allowed and appends.
    if (index > _children.size()) throw RangeFailure("\"{}\" has no place {} for a child", _name, index);
    child->_parent = this;
    MarkChanged();
    return **_children.insert(_children.begin() + static_cast<ptrdiff_t>(index), std::move(child));
}

void Element::Clear() {
    _children.clear();
    MarkChanged();
}

bool Element::HasClass(std::string_view name) const {
    return std::ranges::find(_classes, name) != _classes.end();
}

void Element::SetClass(std::string_view name, bool present) {
    if (HasClass(name) == present) return;
    if (present) {
        _classes.emplace_back(name);
    } else {
        std::erase(_classes, name);
    }
    MarkChanged();
}

void Element::AddStyleSheet(const StyleSheet& sheet) {
    if (std::ranges::any_of(_sheets, [&](const auto& added) { return added.Get() == &sheet; })) return;
    _sheets.emplace_back(sheet);
    MarkChanged();
}

void Element::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) MarkChanged();
}

void Element::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) MarkChanged();
}

// Rebuilds the style from nothing: inherited text colour and size, then the element's defaults,
// then the sheets. The parent's style must be up to date already, which is why the walk goes from
// the top down.
void Element::Restyle() {
    _style = {};
    if (_parent) {
        _style.textColor = _parent->_style.textColor;
        _style.textSize = _parent->_style.textSize;
    }
    _style.Apply(DefaultStyle());
    ApplySheetsTo(*this);
    // Tested only now because a sheet may have set `hidden`. Children of a hidden element keep
    // their old style until it shows again.
    if (!IsShown()) return;
    for (const std::unique_ptr<Element>& child : _children) child->Restyle();
}

void Element::ApplySheetsTo(Element& element) const {
    // Recursing first applies the topmost element's sheets first and the nearest ones last.
    if (_parent) _parent->ApplySheetsTo(element);
    for (const Ref<const StyleSheet>& sheet : _sheets) {
        if (sheet) sheet->ApplyTo(element, element._style);
    }
}

float Element::NaturalWidth() {
    // The minimum includes the padding: an inner width of 10 with padding 12 makes 34, which a
    // minimum of 44 raises to 44.
    return std::max(InnerWidth() + 2 * Padding().x, _style.minWidth.value_or(0));
}

float Element::HeightAt(float width) {
    const float inner = InnerHeight(std::max(0.0f, width - 2 * Padding().x));
    return std::max(inner + 2 * Padding().y, _style.minHeight.value_or(0));
}

void Element::Arrange(const Rect& bounds) {
    _bounds = bounds;
    ArrangeInner(InnerBounds());
}

Rect Element::InnerBounds() const {
    // In a box 10 wide, a padding of 12 is cut to 5 a side, so the inner rectangle shrinks to
    // nothing instead of turning inside out.
    const Vec2 padding = glm::min(Padding(), _bounds.Size() / 2.0f);
    return Rect::FromMinMax(_bounds.Min() + padding, _bounds.Max() - padding);
}

float Element::InnerWidth() {
    return FlowLayout(*this).NaturalWidth();
}

float Element::InnerHeight(float width) {
    return FlowLayout(*this).HeightAt(width);
}

void Element::ArrangeInner(const Rect& inner) {
    FlowLayout(*this).Arrange(inner);
}

void Element::Paint(Painter painter) {
    if (!IsShown()) return;
    // The painter is a copy, so the fading reaches this element and its children but not its
    // siblings. Disabled elements inside each other multiply: 0.45 * 0.45 is about 0.2.
    if (!_enabled) painter.opacity *= kDisabledAlpha;
    if (const Color background = Background(); background.a > 0 || _style.borderColor) {
        const BoxLook look{.radius = _style.radius.value_or(0),
                           .border = _style.borderColor ? 1.0f : 0.0f,
                           .borderColor = _style.borderColor};
        PaintBox(painter, _bounds, look, background, nullptr);
    }
    PaintInner(painter);
}

void Element::PaintInner(const Painter& painter) {
    for (const std::unique_ptr<Element>& child : _children) child->Paint(painter);
}

Element* Element::Pick(Vec2 point) {
    if (!IsShown() || !_bounds.Contains(point)) return nullptr;
    // Goes backwards because later children are painted over earlier ones.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Element* picked = (*child)->Pick(point)) return picked;
    }
    return KeepsTouches() ? this : nullptr;
}

void Element::MarkChanged() {
    Element* top = this;
    while (top->_parent) top = top->_parent;
    top->_changed = true;
}

bool Element::TakeChanged() {
    return std::exchange(_changed, false);
}

}  // namespace engine
