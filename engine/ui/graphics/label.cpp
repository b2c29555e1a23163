#include "engine/ui/graphics/label.h"

#include "engine/ui/layout/ui_rect.h"

namespace engine {
namespace {

const RegisterTypes<Label> kTypes;

}  // namespace

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::_text).Shorthand("text");
    type.Field("size", &Label::size).Field("align", &Label::_align).AfterLoad(&Label::ApplyAlign);
    type.Field("wrap", &Label::wrap).Field("shrinkToFit", &Label::shrinkToFit).Field("richText", &Label::richText);
    type.Field("lineHeight", &Label::lineHeight).Field("letterSpacing", &Label::letterSpacing);
    type.Field("outline", &Label::outline).Field("outlineColor", &Label::outlineColor);
    type.Field("shadow", &Label::shadow).Field("shadowColor", &Label::shadowColor).Field("shade", &Label::shade);
    type.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _laidOutFormat.reset();
}

const TextLayout& Label::Layout() const {
    return LayoutIn(UiRect::Of(Node()));
}

void Label::Paint(const Painter& painter, const Rect& rect) const {
    if (GetColor().a > 0) PaintGlyphs(painter, LayoutIn(rect).Glyphs(), *this, GetColor());
}

const TextLayout& Label::LayoutIn(const Rect& rect) const {
    const TextFormat& format = *this;
    if (_laidOutFormat != format || _laidOutRect != rect) {
        _layout.Set(_text, format, rect);
        _laidOutFormat = format;
        _laidOutRect = rect;
    }
    return _layout;
}

}  // namespace engine
