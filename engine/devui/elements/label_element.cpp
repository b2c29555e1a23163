/*
 * Measures, places and paints wrapped text with an optional icon before it. The measuring methods
 * and ArrangeInner all refill the same `_layout`, so ArrangeInner must be the last of them to run
 * before PaintInner draws its glyphs.
 */
#include "engine/devui/elements/label_element.h"

#include <fmt/format.h>

#include "engine/ui/paint/text_painting.h"

namespace engine {
namespace {

constexpr float kDefaultTextSize = 15;
constexpr float kMarkerEms = 1.4f;
constexpr float kMarkerGapEms = 0.5f;
/// Keeps rounding from wrapping a text that was given exactly its natural width.
constexpr float kSlack = 0.5f;

}  // namespace

LabelElement::LabelElement(std::string_view text, std::string_view styleClass) : _text(text) {
    AddClass(styleClass);
}

void LabelElement::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    MarkChanged();
}

void LabelElement::SetMarker(std::string_view icon) {
    // An empty name still stores an empty string, so `_marker` counts as set and MarkerWidth goes
    // on reserving the room.
    _marker = icon.empty() ? "" : fmt::format("<icon={}>", icon);
    MarkChanged();
}

Rect LabelElement::MarkerBounds() const {
    const Rect inner = InnerBounds();
    const float side = TextSize() * kMarkerEms;
    // A square at the left edge, centred in height; text of size 15 gives it a side of 21.
    return {inner.x, inner.Center().y - side / 2, side, side};
}

float LabelElement::MarkerWidth() const {
    // At size 15 this is 15 * 1.9 = 28.5, the square and the space after it.
    return _marker ? TextSize() * (kMarkerEms + kMarkerGapEms) : 0;
}

float LabelElement::InnerWidth() {
    TextFormat format = Format();
    // Without wrapping, the extent is the full length of the text's lines, which is the natural
    // width.
    format.wrap = false;
    _layout.Set(_text, format, {});
    return MarkerWidth() + _layout.Extent().x + kSlack;
}

float LabelElement::InnerHeight(float width) {
    // Only the width matters here, since the height is what is being asked for.
    _layout.Set(_text, Format(), {0, 0, width - MarkerWidth(), 0});
    return _layout.Extent().y;
}

void LabelElement::ArrangeInner(const Rect& inner) {
    _layout.Set(_text, Format(), Rect::FromMinMax(inner.Min() + Vec2(MarkerWidth(), 0), inner.Max()));
    if (_marker) _markerLayout.Set(*_marker, {.size = TextSize() * 1.2f}, MarkerBounds());
}

void LabelElement::PaintInner(const Painter& painter) {
    const Color color = Style().textColor.value_or(kWhite);
    PaintGlyphs(painter, _markerLayout.Glyphs(), {}, color);
    PaintGlyphs(painter, _layout.Glyphs(), {}, color);
}

float LabelElement::TextSize() const {
    return Style().textSize.value_or(kDefaultTextSize);
}

TextFormat LabelElement::Format() const {
    return {.size = TextSize(), .alignment = {Style().textAlignment.value_or(0), 0.5f}, .wrap = true};
}

}  // namespace engine
