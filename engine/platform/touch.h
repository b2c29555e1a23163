#pragma once

#include "engine/base/math/vector.h"

namespace engine {

enum class TouchPhase {
    Down,
    Move,
    Up,
    /// The touch was taken away, as when the window loses focus. It ends the touch, but is no tap.
    Cancel,
    /// A mouse moved with no button held. A finger never does this.
    Hover,
};

/// Something that one finger did. The mouse is a finger.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Down;
    /// Tells apart the fingers that are down together. A number is used again once its finger has lifted.
    int finger = 0;
    /// Pixels from the bottom left of the screen.
    Vec2 position;
    /// The movement since this finger's last event; zero for `Down`.
    Vec2 delta;

    bool Ends() const { return phase == TouchPhase::Up || phase == TouchPhase::Cancel; }
};

/// Something drawn over the game that keeps the touches that begin on it. Implementers are `Trackable`.
class ITouchOverlay {
public:
    virtual ~ITouchOverlay() = default;

    /// Whether a touch that begins here belongs to the overlay.
    virtual bool Covers(Vec2 position) = 0;
    /// Every event of a touch that it has claimed, from `Down` to `Up` or `Cancel`, wherever the finger goes.
    virtual void OnTouch(const TouchEvent& event) = 0;
    /// A mouse wheel turned over it, by so many notches away from the user.
    virtual void OnWheel(Vec2 /*position*/, float /*notches*/) {}
};

}  // namespace engine
