#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "game/game.h"

namespace game {

/// The play screen's one touch surface. It passes what fingers do on it to class-wide events.
class AimInputPanel : public Component, public IPointerListener {
public:
    using PointerEventCallback = Callback<const PointerEvent&>;

    void OnCreate() override;
    void OnDisable() override;

    void OnPress(const PointerEvent& event) override;
    void OnPointerMoved(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

    static inline RunScoped<CallbackList<const PointerEvent&>> PointerDown;
    static inline RunScoped<CallbackList<const PointerEvent&>> PointerMove;
    /// After `PointerMove`, while the surface is pressed.
    static inline RunScoped<CallbackList<const PointerEvent&>> PointerDrag;
    /// Ends every press. It is `cancelled` when the finger did not lift.
    static inline RunScoped<CallbackList<const PointerEvent&>> PointerUp;

private:
    static inline RunScoped<Ref<AimInputPanel>> _instance;

    bool _pointerDown = false;
};

}  // namespace game
