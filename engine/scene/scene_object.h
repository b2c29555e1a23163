#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/live_range.h"
#include "engine/types/describe.h"

namespace engine {

class Scene;

/// Whether a search looks at inactive objects too. The object where it starts is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the hierarchy: a name, a pose, children and components. One that is in no scene is a template: it is
/// never active, and its components get no hooks.
class SceneObject final : public Object {
public:
    using ImpliedBase = Object;
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new active object at its parent's origin, or without one a root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A new root of a template.
    static SceneObject& CreateTemplate(std::string name);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// The object's own switch, and whether it and all above it are switched on in a scene.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }
    /// The hooks of the components that this creates, enables or disables run inside the call.
    void SetActive(bool active);

    // Hierarchy

    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }
    /// Makes the object a root of `scene`, where it stands.
    void MoveToScene(Scene& scene);
    /// Makes the object a root that no scene load or unload destroys.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// With null, the object becomes a root of the scene that it is in. It becomes the last sibling.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself and everything below it.
    bool IsWithin(const SceneObject& ancestor) const;

    LiveRange<SceneObject> Children() const { return LiveRange(_children); }
    int SiblingIndex() const;
    /// An index beyond the ends means the first or the last place.
    void SetSiblingIndex(int index);
    /// The object at a path of names below this one, or null. ".." is the parent, and "**/name" is found at any depth.
    SceneObject* Find(std::string_view path);

    // Pose. Without "Local", in world space.

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return RefreshPose(), _worldRotation; }
    /// Exact unless a parent's uneven scale shears the object.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& point, const Vec3& up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const { return RefreshPose(), _localToWorld; }
    /// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
    /// Along an axis of scale zero the inverses give zero.
    Vec3 PointToWorld(const Vec3& point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
    Vec3 VectorToWorld(const Vec3& vector) const { return Mat3(LocalToWorld()) * vector; }
    Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 PointToLocal(const Vec3& point) const { return VectorToLocal(point - Position()); }
    Vec3 VectorToLocal(const Vec3& vector) const;
    Vec3 DirectionToLocal(const Vec3& direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Differs from its last reading whenever the world pose may have changed since, through this object or one above.
    uint32_t PoseVersion() const { return RefreshPose(), _poseVersion; }

    // Components. `T` is a class or an interface. Disabled components are found too, in hierarchy order.

    LiveRange<Component> Components() const { return LiveRange(_components); }
    /// On an active object, `OnCreate` and `OnEnable` run inside the call.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    /// Null when there is none.
    template <class T>
    T* GetComponent() const;
    /// A `NullFailure` when there is none.
    template <class T>
    T& RequireComponent() const;
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    T* GetComponentInParents(Search search = Search::ActiveOnly) const;

    /// These append `T*` to a list of pointers or references, so a list that is kept costs no allocation.
    template <class T, class List>
    void CollectComponents(List& found) const;
    template <class T, class List>
    void CollectComponentsInChildren(List& found, Search search = Search::ActiveOnly) const;
    template <class T, class List>
    void CollectComponentsInParents(List& found, Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

private:
    friend class Lifecycle;
    friend class Scene;

    void RefreshPose() const {
        if (_poseStale) RecomputePose();
    }
    void RecomputePose() const;
    void MarkPoseStale();
    void Reattach(SceneObject* parent, Scene* scene, Keep keep);
    /// Moves the object in the hierarchy's lists, and does nothing else.
    void Link(SceneObject* parent, Scene* scene);
    void SetSceneOfTree(Scene* scene);
    std::vector<SceneObject*>* Siblings() const;
    void LinkKeepingWorldPose(SceneObject* parent, Scene* scene);
    void RequireAlive() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    mutable Quat _worldRotation;
    mutable uint32_t _poseVersion = 0;
    /// When set, it is set on everything below too.
    mutable bool _poseStale = true;

    bool _activeSelf = true;
    bool _active = false;
    bool _beingDestroyed = false;
    Layer _layer;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    std::string _name;
};

}  // namespace engine

#include "engine/scene/component_queries.h"
