#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

/// Between the screen and the interface. Screen points are pixels from the bottom left. None of it needs a graphics
/// context.
class UiPicking {
public:
    /// Where a screen point lies in an object's own space, as seen by `camera`, which is null for an overlay. None
    /// when the line of sight misses the object's plane.
    static std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 point, const Camera* camera);
    /// These two go through the camera of the object's canvas, or the main one for an object that is on none.
    static std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 point);
    static Vec2 LocalToScreen(const SceneObject& object, Vec2 point);
    /// The centre of the object's rectangle on the screen.
    static Vec2 ScreenPointOf(const SceneObject& object);

    /// The topmost object that blocks or takes a touch at that point, or null.
    static SceneObject* ObjectAt(Vec2 point);
    /// Whether a tap at that point would land on the object, on something inside it, or on the control that it is part
    /// of. Developer overlays count as cover. It does not ask whether a button is interactable.
    static bool TapReaches(const SceneObject& object, Vec2 point);
    /// A point at which a tap reaches the object, its centre if that will do. None when it is inactive, covered or off
    /// the screen.
    static std::optional<Vec2> FindTapPoint(const SceneObject& object);
};

/// Whether the object has an enabled component that is a `Listener`.
template <class Listener>
bool HasListener(const SceneObject& object) {
    for (const Component& component : object.Components()) {
        if (component.IsActiveAndEnabled() && Cast<Listener>(&component)) return true;
    }
    return false;
}

/// The nearest object that has one, from `object` upwards; null when there is none.
template <class Listener>
SceneObject* NearestListening(SceneObject* object) {
    while (object && !HasListener<Listener>(*object)) object = object->Parent();
    return object;
}

}  // namespace engine
