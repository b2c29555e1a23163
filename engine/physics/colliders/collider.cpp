/*
 * Connects a collider component to its link in the physics world. Enabling creates the link if
 * needed and adds it, disabling removes it, and changes of parent, layer, settings or shape are
 * passed on to it.
 */
#include "engine/physics/colliders/collider.h"

#include "engine/physics/world/physics_world.h"

namespace engine {
namespace {

const RegisterTypes<Collider> kTypes;

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    // One later than the body, so that a body on the same object goes first.
    type.ExecutionOrder(Rigidbody::kExecutionOrder + 1);
    type.Field("_center", &Collider::_center);
    type.Field("_isTrigger", &Collider::_isTrigger);
    type.Field("_material", &Collider::_material);
}

Collider::Collider() = default;

// Defined here, as the header only forward-declares the link that the unique_ptr must delete.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (IsActiveAndEnabled()) _link->ApplySettings();
}

void Collider::SetMaterial(PhysicsMaterial* material) {
    _material = material;
    if (IsActiveAndEnabled()) _link->ApplySettings();
}

Rigidbody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Node(); object; object = object->Parent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>();
        // An enabled body on an inactive object still counts, but a disabled one is passed over in
        // favour of one higher up.
        if (body && (body->IsActiveAndEnabled() || (body->IsEnabled() && !object->IsActive()))) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    return ColliderLink::Of(const_cast<Collider&>(*this)).Shown().bounds;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(ColliderLink::Of(*this));
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*_link);
}

void Collider::OnParentChanged() {
    // There is no link before the first enabling or bounds query.
    if (_link) _link->FindBody();
}

void Collider::OnLayerChanged() {
    if (IsActiveAndEnabled()) _link->ApplySettings();
}

void Collider::NoteShapeChanged() {
    if (_link) _link->ForgetShape();
}

}  // namespace engine
