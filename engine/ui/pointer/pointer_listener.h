#pragma once

#include "engine/base/math/vector.h"
#include "engine/base/ref.h"

namespace engine {

class Camera;

/// What a finger did on the interface. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// Tells apart fingers that are down together.
    int finger = 0;
    Vec2 position;
    /// The movement since this finger's last event.
    Vec2 delta;
    Vec2 pressPosition;
    /// The camera of the canvas that was pressed; none for an overlay.
    Ref<Camera> camera;
    /// Set on a release or the end of a drag when the finger did not lift: the touch was taken away, or became a drag
    /// of something further up.
    bool cancelled = false;
};

/// For components that want presses. While one is enabled, its object's rectangle takes touches even without a
/// graphic. A press goes to the nearest object with listeners at or above what was hit, and so does everything that
/// the finger does until it lifts, wherever it goes. Each finger is followed separately.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPress(const PointerEvent& /*event*/) {}
    /// The finger that pressed it moved, or a mouse moved over it with no button held.
    virtual void OnPointerMoved(const PointerEvent& /*event*/) {}
    /// Follows every press, unless the listener has been disabled since.
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    /// After the release, when the finger lifted over the object that it pressed and no drag had started.
    virtual void OnTap(const PointerEvent& /*event*/) {}
};

/// For components that want drags. A drag starts once the finger has moved a little, on the nearest object with drag
/// listeners at or above what was pressed. If another object had the press, that press is cancelled.
class IDragListener {
public:
    virtual ~IDragListener() = default;

    virtual void OnDragStarted(const PointerEvent& /*event*/) {}
    virtual void OnDragged(const PointerEvent& /*event*/) {}
    /// After the release.
    virtual void OnDragEnded(const PointerEvent& /*event*/) {}
};

}  // namespace engine
