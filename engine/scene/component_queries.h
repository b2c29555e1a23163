/*
 * Bodies of the component lookups on a scene object's tree. The single lookups return the first
 * match or null, RequireComponent turns null into a failure, and the Collect versions append every
 * match to a list the caller supplies. Walks down go depth first, an object before its children;
 * walks up follow the parent links. The object asked is searched even when it is inactive itself.
 */
#pragma once

// The bodies of the component queries of `SceneObject`. Include scene_object.h, which ends with this.
#include "engine/scene/scene_object.h"

namespace engine {

// Goes by the order of the component list, so with two matches the earlier one wins.
template <class T>
T* SceneObject::GetComponent() const {
    for (Component* component : _components) {
        if (T* found = Cast<T>(component)) return found;
    }
    return nullptr;
}

template <class T>
T& SceneObject::RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T* SceneObject::GetComponentInChildren(Search search) const {
    if (T* own = GetComponent<T>()) return own;
    for (const SceneObject* child : _children) {
        // Skips the whole branch: an active grandchild below an inactive child is not found
        // either.
        if (search == Search::ActiveOnly && !child->_activeSelf) continue;
        if (T* found = child->GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParents(Search search) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        // Unlike the walk down, an inactive ancestor is only passed over, and the ones above it
        // are still searched.
        if (search == Search::ActiveOnly && object != this && !object->_activeSelf) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Needs nothing of List but push_back, and does not clear it, so one list can gather from many
// objects.
template <class T, class List>
void SceneObject::CollectComponents(List& found) const {
    for (Component* component : _components) {
        if (T* match = Cast<T>(component)) found.push_back(match);
    }
}

template <class T, class List>
void SceneObject::CollectComponentsInChildren(List& found, Search search) const {
    CollectComponents<T>(found);
    for (const SceneObject* child : _children) {
        if (search == Search::IncludeInactive || child->_activeSelf)
            child->CollectComponentsInChildren<T>(found, search);
    }
}

template <class T, class List>
void SceneObject::CollectComponentsInParents(List& found, Search search) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (search == Search::IncludeInactive || object == this || object->_activeSelf)
            object->CollectComponents<T>(found);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(Search search) const {
    std::vector<T*> found;
    CollectComponentsInChildren<T>(found, search);
    return found;
}

}  // namespace engine
