/*
 * Deep-copies object trees and single assets. A tree is copied in two passes, first its objects
 * and components, then the stored fields, because a field may refer to any part of the tree. The
 * copy is built as a template and enters the parent or scene in Place, once it is complete.
 */
#include "engine/scene/instantiate.h"

#include "engine/base/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Builds the copy as a template, where no hook can see it half done.
class TreeCopy {
public:
    explicit TreeCopy(const SceneObject& original) : _root(CopyShape(original, nullptr)) {
        _copies.Seal();
        try {
            // Every counterpart is already in the map, so references forward and backward in the
            // tree can both be re-pointed.
            for (const auto& [from, to] : _components)
                CopyRecord(to->Type(), to->Instance(), from->Instance(), _copies);
            // Waits until all records are copied, so a component notified here finds the others
            // filled in.
            for (const auto& [from, to] : _components) NotifyLoaded(to->Type(), to->Instance());
        } catch (...) {
            // Ends the half-made template before the failure goes on to the caller.
            DestroyNow(_root);
            throw;
        }
    }

    // The original must belong to the copied tree, as the lookup result is dereferenced unchecked.
    Object& CopyOf(const Object& original) const { return *_copies.Find(original.Id()); }

    SceneObject& Place(SceneObject* parent, const std::optional<Pose>& worldPose) const {
        if (worldPose && parent) {
            // For unit rotations the conjugate is the inverse: with the parent turned 90 degrees
            // and 90 wanted in the world, the local rotation is none.
            _root.SetLocalPose(parent->PointToLocal(worldPose->position),
                               glm::conjugate(parent->Rotation()) * worldPose->rotation);
        } else if (worldPose) {
            _root.SetLocalPose(worldPose->position, worldPose->rotation);
        }
        parent ? _root.SetParent(parent, Keep::LocalPose) : _root.MoveToScene(Scenes::ForNewObjects());
        return _root;
    }

private:
    SceneObject& CopyShape(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy =
            parent ? SceneObject::Create(original.Name(), parent) : SceneObject::CreateTemplate(original.Name());
        copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        copy.SetLayer(original.GetLayer());
        copy.SetActive(original.IsActiveSelf());
        _copies.Add(original, copy);

        for (const Component& component : original.Components()) {
            Component& added = copy.AddComponent(component.Type());
            _copies.Add(component, added);
            _components.emplace_back(&component, &added);
        }
        for (const SceneObject& child : original.Children()) CopyShape(child, &copy);
        return copy;
    }

    CopyMap _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
    // Must stay the last member: its initializer runs CopyShape, which fills the two above.
    SceneObject& _root;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const std::optional<Pose>& worldPose) {
    return TreeCopy(original).Place(parent, worldPose);
}

Component& InstantiateComponent(const Component& original, SceneObject* parent, const std::optional<Pose>& worldPose) {
    if (!original.Id().IsAlive()) throw NullFailure("The component to copy has been destroyed");
    const TreeCopy copy(original.Node());
    copy.Place(parent, worldPose);
    return static_cast<Component&>(copy.CopyOf(original));
}

Asset& InstantiateAsset(const Asset& original) {
    const TypeInfo& type = original.Type();
    auto& copy = static_cast<Asset&>(ObjectStore::Current().Create(type));
    // The empty map has no counterparts, so references keep pointing at what the original uses.
    CopyRecord(type, copy.Instance(), original.Instance(), CopyMap());
    NotifyLoaded(type, copy.Instance());
    Guarded([&] { copy.OnEnable(); });
    return copy;
}

}  // namespace engine
