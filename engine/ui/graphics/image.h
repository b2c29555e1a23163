#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/paint/box_painting.h"
#include "engine/ui/text/icons.h"

namespace engine {

class Texture;

/// A rounded box, a texture cut to one, or an icon. Of the look, an icon takes `border` as its outline,
/// `borderColor`, `lip` and `shade`.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    static void Describe(TypeBuilder<Image>& type);

    /// It may be changed at any time.
    BoxLook& Look() { return _look; }

    /// Multiplied by the colour. It may be none.
    const Ref<Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Ref<Texture>& texture) { _texture = texture; }

    /// An icon is shown in place of the box, as large as fits. An empty name is no icon; an unknown one a failure.
    void SetIcon(std::string_view name);

    /// How much of it shows, 0..1. A plain box that fills sideways or upwards keeps its round ends; all else is cut.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }

    void Paint(const Painter& painter, const Rect& rect) const override;

protected:
    /// Paints all of it, whatever the fill amount.
    void PaintIn(const Painter& painter, const Rect& rect, const Color& color) const;

private:
    void PaintIcon(const Painter& painter, const Rect& rect, const Color& color) const;

    BoxLook _look;
    Ref<Texture> _texture;
    /// Fits the texture into the rectangle instead of stretching it.
    bool _keepAspect = false;
    /// The width in pixels of the texture's edge that is not stretched.
    float _slice = 0;
    IconCode _icon;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1;
};

}  // namespace engine
