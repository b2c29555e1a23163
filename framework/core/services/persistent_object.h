#pragma once

#include "engine/scene/scene.h"
#include "framework/framework.h"

namespace framework {

/// A new root object that survives scene loads. It needs no loaded scene, and makes none.
inline SceneObject& CreatePersistentObject(std::string name) {
    SceneObject& object = SceneObject::CreateTemplate(std::move(name));
    object.MoveToScene(Scenes::Persistent());
    return object;
}

}  // namespace framework
