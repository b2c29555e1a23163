/*
 * Finds the body that a collider belongs to and keeps its simulated shape's geometry, surface,
 * layer and offset current. One version mark guards the simulated offset and another the shown
 * placement, so each is worked out again only after the object's pose version changes or its mark
 * is cleared. Both share the solid, which is remade only when the scale really differs.
 */
#include "engine/physics/world/collider_link.h"

#include "engine/physics/world/physics_world.h"

namespace engine {

// `_scale` is declared before `_shape` in the class and so is set first, which
// `MakeSolid(*_scale)` relies on.
ColliderLink::ColliderLink(Collider& owner)
    : _owner(owner),
      _object(owner.Node()),
      _scale(_object.WorldScale()),
      _shape(owner, PhysicsWorld::Current().NextSerial(), owner.MakeSolid(*_scale)) {}

ColliderLink& ColliderLink::Of(Collider& collider) {
    if (!collider._link) collider._link = std::make_unique<ColliderLink>(collider);
    return *collider._link;
}

void ColliderLink::FindBody() {
    Rigidbody* nearest = _owner.IsActiveAndEnabled() ? _owner.AttachedBody() : nullptr;
    // An attached body that is not running counts as none. PhysicsWorld relies on this to empty
    // the list of a body that it removes.
    BodyLink* body = nearest && nearest->IsActiveAndEnabled() ? &BodyLink::Of(*nearest) : nullptr;
    if (body == _body) return;
    if (_body) std::erase(_body->colliders, this);
    _body = body;
    if (_body) _body->colliders.push_back(this);
    _shape.Attach(_body ? &_body->Simulated() : nullptr);
    // The offset is relative to the body, or to the world without one, so it is out of date now
    // even if the object has not moved.
    _syncedVersion.reset();
}

void ColliderLink::ApplySettings() {
    const PhysicsMaterial* material = _owner.GetMaterial();
    _shape.friction = material ? std::max(0.0f, material->friction) : PhysicsMaterial::kDefaultFriction;
    _shape.bounciness = material ? Clamp01(material->bounciness) : 0;
    _shape.SetTrigger(_owner.IsTrigger());
    _shape.SetLayer(_object.GetLayer().index, PhysicsWorld::Current().LayersMetBy(_object.GetLayer()).bits);
}

void ColliderLink::ForgetShape() {
    _scale.reset();
    _shownVersion.reset();
    _syncedVersion.reset();
}

void ColliderLink::Sync() {
    if (_syncedVersion == _object.PoseVersion()) return;
    _syncedVersion = _object.PoseVersion();
    UpdateSolid();
    _shape.SetOffset(_body ? PoseInBody() : WorldPose());
}

void ColliderLink::UpdateSolid() {
    const Vec3 scale = _object.WorldScale();
    if (_scale && IsSameScale(*_scale, scale)) return;
    _scale = scale;
    _shape.SetGeometry(_owner.MakeSolid(scale));
}

void ColliderLink::UpdateShown() {
    _shownVersion = _object.PoseVersion();
    UpdateSolid();
    _shown.pose = WorldPose();
    _shown.bounds = _shape.Geometry().BoundsAt(_shown.pose);
}

Pose ColliderLink::WorldPose() const {
    return {_object.PointToWorld(_owner.SolidCenter()), _object.Rotation()};
}

// From the local poses alone, so that the result stays the same to the bit while the body moves.
Pose ColliderLink::PoseInBody() const {
    Pose pose{_owner.SolidCenter(), {}};
    const SceneObject* top = &_body->Owner().Node();
    for (const SceneObject* object = &_object; object && object != top; object = object->Parent()) {
        // Lifts the point into the parent's space: a centre at x = 1, on an unrotated object with
        // scale 2 and local x = 3, lands at 3 + 2 * 1 = 5.
        pose.position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * pose.position);
        pose.rotation = object->LocalRotation() * pose.rotation;
    }
    // The walk stops short of the body's own object, so that object's scale is still due.
    pose.position *= _body->Simulated().Scale();
    return pose;
}

}  // namespace engine
