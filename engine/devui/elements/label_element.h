#pragma once

#include "engine/devui/elements/element.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// Rich text that wraps to its width and takes the height it needs. Its style class is "label".
class LabelElement : public Element {
public:
    explicit LabelElement(std::string_view text = {}) : LabelElement(text, "label") {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

protected:
    LabelElement(std::string_view text, std::string_view styleClass);

    /// An icon before the text, by its name in rich text. After an empty name its place stays, blank.
    void SetMarker(std::string_view icon);
    /// Where the marker is drawn.
    Rect MarkerBounds() const;

    float InnerWidth() override;
    float InnerHeight(float width) override;
    void ArrangeInner(const Rect& inner) override;
    void PaintInner(const Painter& painter) override;

private:
    float TextSize() const;
    /// The room kept for the marker, the space after it included.
    float MarkerWidth() const;
    TextFormat Format() const;

    std::string _text;
    std::optional<std::string> _marker;
    TextLayout _layout;
    TextLayout _markerLayout;
};

}  // namespace engine
