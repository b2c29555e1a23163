#pragma once

#include <vector>

#include "engine/platform/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer/pointer_listener.h"

namespace engine {

/// Turns touches into calls of pointer and drag listeners. A failure in a listener is logged, and the rest go on.
class PointerRouter {
public:
    /// Delivers this frame's touch events in the order they happened.
    void RouteFrame();

private:
    /// A finger that came down on something.
    struct Contact {
        PointerEvent event;
        Ref<SceneObject> pressed;
        /// What a drag goes to, once there is one.
        Ref<SceneObject> draggable;
        bool isDragging = false;
    };

    void Route(const TouchEvent& touch);
    void Press(const TouchEvent& touch);
    static void Hover(const TouchEvent& touch);
    static void Move(Contact& contact);
    static void StartDrag(Contact& contact);
    static void Release(const Contact& contact);

    std::vector<Contact> _contacts;
};

}  // namespace engine
