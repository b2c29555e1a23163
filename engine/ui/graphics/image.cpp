/*
 * Paints an image as an icon, a plain box, a sliced texture or a textured box. Paint settles how
 * much of it shows, either by shrinking the rectangle or by giving the painter a fill to cut with,
 * and PaintIn then picks the kind, an icon going before a texture. The rectangle and painter come
 * from the caller, and painting changes nothing in the image.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/texture/texture.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/paint/text_painting.h"

namespace engine {
namespace {

const RegisterTypes<Image> kTypes;

Rect FitInside(const Rect& rect, Vec2 proportions) {
    // The smaller ratio keeps both sides inside: proportions of 200 by 100 in a rectangle of 100
    // by 100 give ratios of 0.5 and 1, hence 100 by 50, centred.
    const Vec2 ratio = rect.Size() / proportions;
    return AlignInside(rect, proportions * std::min(ratio.x, ratio.y), Anchor::Center);
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("texture", &Image::_texture).Field("keepAspect", &Image::_keepAspect).Field("slice", &Image::_slice);
    type.Field("icon", &Image::_icon);
    type.Field("fill", &Image::_fillDirection).Field("fillAmount", &Image::_fillAmount);
    constexpr auto kLook = &Image::_look;
    type.InnerField<kLook, &BoxLook::radius>("radius");
    type.InnerField<kLook, &BoxLook::softness>("softness");
    type.InnerField<kLook, &BoxLook::border>("border");
    type.InnerField<kLook, &BoxLook::borderColor>("borderColor");
    type.InnerField<kLook, &BoxLook::shade>("shade");
    type.InnerField<kLook, &BoxLook::bottomColor>("bottomColor");
    type.InnerField<kLook, &BoxLook::lip>("lip");
    type.InnerField<kLook, &BoxLook::gloss>("gloss");
    type.InnerField<kLook, &BoxLook::shadow>("shadow");
    type.InnerField<kLook, &BoxLook::shadowOffset>("shadowOffset");
    type.InnerField<kLook, &BoxLook::shadowColor>("shadowColor");
    type.Method("SetFillAmount", &Image::SetFillAmount).Method("SetIcon", &Image::SetIcon);
}

void Image::SetIcon(std::string_view name) {
    const std::optional<char32_t> code = FindIcon(name);
    // Thrown before `_icon` is touched, so the icon shown until then stays.
    if (!code && !name.empty()) throw ArgumentFailure("There is no icon named {}", name);
    _icon = {code.value_or(0)};
}

void Image::Paint(const Painter& painter, const Rect& rect) const {
    // A border or bottom colour of its own can show even where the main colour is fully
    // transparent.
    if (GetColor().a <= 0 && !_look.borderColor && !_look.bottomColor) return;
    if (_fillAmount >= 1) return PaintIn(painter, rect, GetColor());
    // Also true for NaN, which therefore paints nothing.
    if (!(_fillAmount > 0)) return;

    const PartialFill fill{rect, _fillDirection, _fillAmount};
    // A plain box is painted whole in a smaller rectangle, which keeps its corners round. A
    // texture or icon would be squeezed by that, so it keeps its full rectangle and is cut.
    if (!fill.IsRadial() && !_texture && !_icon) return PaintIn(painter, fill.FilledRect(), GetColor());
    Painter cutting = painter;
    cutting.fill = fill;
    PaintIn(cutting, rect, GetColor());
}

void Image::PaintIn(const Painter& painter, const Rect& rect, const Color& color) const {
    // Fitting and the icon's look divide by these sizes, so an empty rectangle must stop here.
    if (rect.width <= 0 || rect.height <= 0) return;
    if (_icon) return PaintIcon(painter, FitInside(rect, Vec2(1)), color);
    if (!_texture) return PaintBox(painter, rect, _look, color, nullptr);
    // Neither the look nor `_keepAspect` has a say in a sliced texture.
    if (_slice > 0) return PaintSliced(painter, rect, _texture->Pixels(), _slice, color);
    PaintBox(painter, _keepAspect ? FitInside(rect, _texture->Size()) : rect, _look, color, &_texture->Pixels());
}

void Image::PaintIcon(const Painter& painter, const Rect& rect, const Color& color) const {
    const PlacedGlyph glyph{{.code = _icon.code, .isIcon = true}, rect.Min(), rect.width};
    // Outline and shadow become shares of the icon's width: a border of 4 on an icon 80 wide is
    // 0.05.
    const GlyphLook look{.outline = _look.border / rect.width,
                         .outlineColor = _look.BorderColorOn(color.WithAlpha(1)),
                         .shadow = _look.lip / rect.width,
                         .shade = _look.shade};
    PaintGlyphs(painter, std::span(&glyph, 1), look, color);
}

}  // namespace engine
