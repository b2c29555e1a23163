/*
 * Fits a banner to the screen's edge and safe area, and turns through its messages. The fit is
 * checked in each late frame, but the layout is touched only when the heights have changed.
 */
#include "engine/services/adverts/banner_strip.h"

#include "engine/platform/screen.h"

namespace engine {
namespace {

const RegisterTypes<BannerStrip> kTypes;

}  // namespace

void BannerStrip::Describe(TypeBuilder<BannerStrip>& type) {
    type.Field("background", &BannerStrip::_background);
    type.Field("content", &BannerStrip::_content);
    type.Field("messages", &BannerStrip::_messages);
}

void BannerStrip::ShowNextMessage() {
    // With no messages the loop body never runs, so there is no modulo by zero.
    for (size_t i = 0; i < _messages.size(); ++i) _messages[i]->SetActive(i == _shownCount % _messages.size());
    ++_shownCount;
}

void BannerStrip::OnLateFrame() {
    const bool atBottom = _edge == BannerEdge::Bottom;
    const float inset = atBottom ? Screen::Metrics().insets.bottom : Screen::Metrics().insets.top;
    const float pixels = kHeight * Screen::PixelsPerPoint();
    // Pixels to canvas units: 100 pixels plus an inset of 60, on a canvas of 1000 units over 2000
    // pixels, give 80 and 50.
    const Vec2 heights = Vec2(pixels + inset, pixels) * UiRect::Of(Node()).Size().y / Screen::Size().y;
    if (std::exchange(_fittedHeights, heights) == heights) return;

    UiRect& strip = _background->Node().RequireComponent<UiRect>();
    strip.SetAnchor(atBottom ? Anchor::Bottom : Anchor::Top);
    strip.SetSize({0, heights.x});
    // Anchored to the strip's inner side, which leaves the inset at the screen's edge.
    _content->SetAnchor(atBottom ? Anchor::Top : Anchor::Bottom);
    _content->SetSize({0, heights.y});
}

}  // namespace engine
