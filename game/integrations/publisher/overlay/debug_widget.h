#pragma once

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "game/game.h"

namespace game {

/// The handle of the publisher's overlay. A tap opens a new panel; a drag moves it, and it remembers where.
class DebugWidget : public Component, public IPointerListener, public IDragListener {
public:
    static void Describe(TypeBuilder<DebugWidget>& type);

    void OnEnable() override;
    void OnPress(const PointerEvent& /*event*/) override { _isDrag = false; }
    void OnRelease(const PointerEvent& event) override;
    void OnDragged(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;

private:
    /// The template of the panel.
    Ref<SceneObject> _debugPanel;
    /// The widget's own rectangle.
    Ref<UiRect> _panel;
    Vec2 _defaultPosition;

    bool _isDrag = false;
};

}  // namespace game
