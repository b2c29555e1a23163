#pragma once

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Calls `tell` with each running component of the object that is a `Listener`. A failure is logged and stops nothing.
template <class Listener, class Action>
void TellListeners(SceneObject& object, const Action& tell) {
    for (Component& component : object.Components()) {
        Listener* listener = Cast<Listener>(&component);
        if (listener && component.IsActiveAndEnabled()) Guarded([&] { tell(*listener); });
    }
}

}  // namespace engine
