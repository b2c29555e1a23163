#pragma once

#include <concepts>
#include <optional>

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A deep copy of a template or of a live object, under the same name: its tree, its components and their stored
/// fields, with references inside the tree re-pointed into the copy. It goes below `parent`, or without one into the
/// active scene, at the original's local pose or at `worldPose`. `OnCreate` and `OnEnable` run inside the call.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         const std::optional<Pose>& worldPose = std::nullopt);

Component& InstantiateComponent(const Component& original, SceneObject* parent, const std::optional<Pose>& worldPose);
Asset& InstantiateAsset(const Asset& original);

/// Copies the component's whole object, and returns the component's counterpart.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr, const std::optional<Pose>& worldPose = std::nullopt) {
    return static_cast<T&>(InstantiateComponent(original, parent, worldPose));
}

/// A new asset with the same stored fields. What they refer to is shared, not copied.
template <std::derived_from<Asset> T>
T& Instantiate(const T& original) {
    return static_cast<T&>(InstantiateAsset(original));
}

}  // namespace engine
