/*
 * Opens the overlay's panel on a tap and moves the handle on a drag. A press clears `_isDrag`, a
 * drag event sets it, and the release reads it to tell the two gestures apart. The position is
 * written to the preferences when a drag ends and read back on enable.
 */
#include "game/integrations/publisher/overlay/debug_widget.h"

#include "engine/platform/preferences.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/pointer/picking.h"

namespace game {
namespace {

const RegisterTypes<DebugWidget> kTypes;

constexpr std::string_view kPositionX = "Larkspan.DebugWidgetPositionX";
constexpr std::string_view kPositionY = "Larkspan.DebugWidgetPositionY";

}  // namespace

void DebugWidget::Describe(TypeBuilder<DebugWidget>& type) {
    type.Field("_debugPanel", &DebugWidget::_debugPanel);
    type.Field("_panel", &DebugWidget::_panel);
    type.Field("_defaultPosition", &DebugWidget::_defaultPosition);
}

void DebugWidget::OnEnable() {
    _panel->Node().SetSiblingIndex(0);
    const Vec2 stored(Preferences::GetFloat(kPositionX), Preferences::GetFloat(kPositionY));
    // Testing X alone is enough, because `OnDragEnded` writes both keys together.
    _panel->SetAnchoredPosition(Preferences::Has(kPositionX) ? stored : _defaultPosition);
}

void DebugWidget::OnRelease(const PointerEvent& event) {
    if (!_isDrag && !event.cancelled) Instantiate(*_debugPanel).KeepAcrossScenes();
}

void DebugWidget::OnDragged(const PointerEvent& event) {
    _isDrag = true;
    SceneObject& widget = _panel->Node();
    // A local position is relative to the parent, so the pointer is converted into the parent's
    // space. If that gives no point, the widget stays where it is.
    if (const auto point = UiPicking::ScreenToLocal(*widget.Parent(), event.position))
        widget.SetLocalPosition({*point, 0});
}

void DebugWidget::OnDragEnded(const PointerEvent& /*event*/) {
    Preferences::SetFloat(kPositionX, _panel->AnchoredPosition().x);
    Preferences::SetFloat(kPositionY, _panel->AnchoredPosition().y);
}

}  // namespace game
