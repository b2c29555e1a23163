#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

/// Fills in references that content has left empty. One that is set stays as it is.
struct ComponentExt {
    template <class T>
    static void Cache(Ref<T>& component, const SceneObject& object) {
        if (!component) component = object.GetComponent<T>();
    }

    /// Looks at the object and at the active ones below it.
    template <class T>
    static void CacheInChildrens(Ref<T>& component, const SceneObject& object) {
        if (!component) component = object.GetComponentInChildren<T>();
    }

    /// Looks at the object and at all below it, inactive ones included.
    template <class T>
    static void CacheInChildrens(std::vector<Ref<T>>& components, const SceneObject& object) {
        if (components.empty()) object.CollectComponentsInChildren<T>(components, Search::IncludeInactive);
    }

    template <class T>
    static void Cache(const Component& owner, Ref<T>& component) {
        Cache(component, owner.Node());
    }
    template <class Field>
    static void CacheInChildrens(const Component& owner, Field& field) {
        CacheInChildrens(field, owner.Node());
    }

    /// The world pose and scale, without the shear that `LocalToWorld` may have.
    static Mat4 GetTRSMatrix(const SceneObject& node) {
        return ComposeMatrix(node.Position(), node.Rotation(), node.WorldScale());
    }
};

}  // namespace framework
