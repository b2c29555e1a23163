#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/paint/text_painting.h"

namespace engine {

/// Rich text (see `ParseRichText`) in its object's rectangle. The text is set in lines only when it is
/// drawn or measured after a change.
class Label : public Graphic {
public:
    Label() : Graphic(false) {}
    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// They may be changed at any time.
    TextFormat& Format() { return _format; }
    const TextFormat& Format() const { return _format; }
    GlyphLook& Look() { return _look; }

    /// The text as it is set in the present rectangle.
    const TextLayout& Layout() const;

    void Paint(const Painter& painter, const Rect& rect) const override;

protected:
    void PaintIn(const Painter& painter, const Rect& rect, const Color& color) const;

private:
    void ApplyAlign() { _format.alignment = SharesOf(_align); }
    const TextLayout& LayoutIn(const Rect& rect) const;

    std::string _text;
    TextFormat _format;
    GlyphLook _look;
    /// How content names the alignment.
    Anchor _align = Anchor::Center;

    mutable TextLayout _layout;
    /// What `_layout` was made for; no format when the text has changed since.
    mutable std::optional<TextFormat> _laidOutFormat;
    mutable Rect _laidOutRect;
};

}  // namespace engine
