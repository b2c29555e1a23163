/*
 * Draws text and keeps its layout from one painting to the next. Painting and measuring both go
 * through LayoutIn, which sets the lines anew only when the format or the rectangle differs from
 * the last ones used. The glyph look and the colour take no part in that check, so changing them
 * costs no new layout.
 */
#include "engine/ui/graphics/label.h"

#include "engine/ui/layout/ui_rect.h"

namespace engine {
namespace {

const RegisterTypes<Label> kTypes;

}  // namespace

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::_text).Shorthand("text");
    // The layout reads the alignment from `_format`, so the anchor that content names has to be
    // carried over after loading.
    type.Field("align", &Label::_align).AfterLoad(&Label::ApplyAlign);
    type.InnerField<&Label::_format, &TextFormat::size>("size");
    type.InnerField<&Label::_format, &TextFormat::wrap>("wrap");
    type.InnerField<&Label::_format, &TextFormat::shrinkToFit>("shrinkToFit");
    type.InnerField<&Label::_format, &TextFormat::richText>("richText");
    type.InnerField<&Label::_format, &TextFormat::lineHeight>("lineHeight");
    type.InnerField<&Label::_format, &TextFormat::letterSpacing>("letterSpacing");
    type.InnerField<&Label::_look, &GlyphLook::outline>("outline");
    type.InnerField<&Label::_look, &GlyphLook::outlineColor>("outlineColor");
    type.InnerField<&Label::_look, &GlyphLook::shadow>("shadow");
    type.InnerField<&Label::_look, &GlyphLook::shadowColor>("shadowColor");
    type.InnerField<&Label::_look, &GlyphLook::shade>("shade");
    type.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // LayoutIn does not compare the text. An empty optional differs from every format, so this
    // forces a new layout.
    _laidOutFormat.reset();
}

const TextLayout& Label::Layout() const {
    return LayoutIn(UiRect::Of(Node()));
}

void Label::Paint(const Painter& painter, const Rect& rect) const {
    PaintIn(painter, rect, GetColor());
}

void Label::PaintIn(const Painter& painter, const Rect& rect, const Color& color) const {
    if (color.a > 0) PaintGlyphs(painter, LayoutIn(rect).Glyphs(), _look, color);
}

// The result refers to the label's one kept layout, so a later call with another rectangle
// overwrites it.
const TextLayout& Label::LayoutIn(const Rect& rect) const {
    if (_laidOutFormat != _format || _laidOutRect != rect) {
        _layout.Set(_text, _format, rect);
        _laidOutFormat = _format;
        _laidOutRect = rect;
    }
    return _layout;
}

}  // namespace engine
