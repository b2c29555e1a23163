/*
 * Changes the hierarchy and tells the components about it. An object stands in one list, its
 * parent's children or its scene's roots, and `Siblings` finds which. `Link` only rewires lists
 * and pointers; `Reattach` puts the checks and hooks around it and has the lifecycle's `Refresh`
 * act on the new place. Hooks run in the middle of these calls and may change the hierarchy
 * themselves, so the order of the steps matters.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/type_name.h"
#include "engine/scene/lifecycle/lifecycle.h"
#include "engine/scene/object_path.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

const RegisterTypes<SceneObject> kTypes;

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    auto& object = static_cast<SceneObject&>(ObjectStore::Current().Create(TypeOf<SceneObject>()));
    object._name = std::move(name);
    return object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent) parent->RequireAlive();
    SceneObject& object = CreateTemplate(std::move(name));
    object.Link(parent, parent ? parent->_scene : &Scenes::ForNewObjects());
    // Set directly, as the new object has no components yet that `Refresh` would have to serve.
    // Below an inactive parent, or inside a template, it starts inactive.
    object._active = !parent || parent->_active;
    if (parent) Lifecycle::Notify(*parent, &Component::OnChildrenChanged);
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
    // `exchange` returns the old layer, so setting the same one again notifies nobody.
    if (std::exchange(_layer, layer) != layer) Lifecycle::Notify(*this, &Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Lifecycle::Current().Refresh(*this);
}

void SceneObject::MoveToScene(Scene& scene) {
    Reattach(nullptr, &scene, Keep::WorldPose);
}

void SceneObject::KeepAcrossScenes() {
    MoveToScene(Scenes::Persistent());
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    Reattach(parent, parent ? parent->_scene : _scene, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::Reattach(SceneObject* parent, Scene* scene, Keep keep) {
    if (parent == _parent && scene == _scene) return;
    const bool parentChanges = parent != _parent;
    if (parentChanges) Lifecycle::Current().NotifyTree(*this, &Component::OnBeforeParentChanged);

    // These checks follow the hooks above on purpose: a hook may have destroyed either object, or
    // moved the new parent below this one. If A is above B, putting A below B would close a loop;
    // `IsWithin` climbs from B, meets A and stops it.
    RequireAlive();
    if (parent) parent->RequireAlive();
    if (parent && parent->IsWithin(*this)) throw ArgumentFailure("{} cannot be put below itself", Path());

    SceneObject* previous = _parent;
    // A root that only changes its scene needs no conversion, because without a parent its local
    // pose is its world pose. The parent's scene is read afresh below, since a hook may have moved
    // the parent meanwhile.
    if (keep == Keep::WorldPose && parentChanges) {
        LinkKeepingWorldPose(parent, parent ? parent->_scene : scene);
    } else {
        Link(parent, parent ? parent->_scene : scene);
    }

    // Must be read before `Refresh`: an object that was inactive until now gets no
    // `OnParentChanged`, even if its new place activates it.
    const bool wasActive = _active;
    Lifecycle::Current().Refresh(*this);
    if (!parentChanges) return;
    if (wasActive) Lifecycle::Current().NotifyTree(*this, &Component::OnParentChanged);
    if (previous) Lifecycle::Notify(*previous, &Component::OnChildrenChanged);
    if (parent) Lifecycle::Notify(*parent, &Component::OnChildrenChanged);
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
    // This has to come before `_parent` and `_scene` change, while `Siblings` still names the old
    // list; the call further down names the new one. The root of a template is in no list.
    if (std::vector<SceneObject*>* siblings = Siblings()) std::erase(*siblings, this);
    _parent = parent;
    if (scene != _scene) SetSceneOfTree(scene);
    if (std::vector<SceneObject*>* siblings = Siblings()) siblings->push_back(this);
    MarkPoseStale();
}

void SceneObject::SetSceneOfTree(Scene* scene) {
    _scene = scene;
    for (SceneObject* child : _children) child->SetSceneOfTree(scene);
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (_parent) return &_parent->_children;
    return _scene ? &_scene->_roots : nullptr;
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>* siblings = Siblings();
    if (!siblings) return;
    // The object itself is in the list, so the upper bound is at least 0. The index counts places
    // after the move: in A, B, C, moving A to 1 gives B, A, C, and 7 becomes 2 and gives B, C, A.
    index = Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (index == SiblingIndex()) return;
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + index, this);
    if (_parent) Lifecycle::Notify(*_parent, &Component::OnChildrenChanged);
}

SceneObject* SceneObject::Find(std::string_view path) {
    return FollowPath(*this, path);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    RequireAlive();
    if (!type.IsA(TypeOf<Component>())) throw CastFailure("{} is not a component", type.name);
    auto& component = static_cast<Component&>(ObjectStore::Current().Create(type));
    // The node and the list entry must be in place before `Refresh`, which runs the first hooks on
    // an active object.
    component._node = this;
    _components.push_back(&component);
    if (_active) Lifecycle::Current().Refresh(component);
    return component;
}

void SceneObject::RequireAlive() const {
    if (!Id().IsAlive()) throw NullFailure("The object {} has been destroyed", _name);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullFailure("The object {} has no {}", Path(), TypeName(type));
}

}  // namespace engine
