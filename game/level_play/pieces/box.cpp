/*
 * Gathers the child bodies as fragments and builds one collision mesh from their shapes, so that
 * the crate collides as a whole. A hard impact takes the fragment nearest to the contact out of
 * the crate, frees its body and rebuilds the mesh without it. After the section ends, a delayed
 * call switches off the crate and the fragments it shed.
 */
#include "game/level_play/pieces/box.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/core/delayed_call.h"

namespace game {
namespace {

const RegisterTypes<Box> kTypes;

/// Seconds from the end of its section until a crate goes.
constexpr float kVanishDelay = 5;

}  // namespace

void Box::Fragment::OnCreate() {
    _rigidbody = Node().RequireComponent<engine::Rigidbody>();
    _collider = Node().RequireComponent<engine::Collider>();
    _meshFilter = Node().RequireComponent<MeshRenderer>();
    _rigidbody->SetKinematic(true);
    // The crate's mesh collider stands in for it until `Detach`.
    _collider->SetEnabled(false);
}

void Box::Fragment::Detach() {
    if (std::exchange(_detached, true)) return;
    _rigidbody->SetKinematic(false);
    _collider->SetEnabled(true);
}

void Box::Describe(TypeBuilder<Box>& type) {
    type.Field("_destructible", &Box::_destructible);
    type.Field("_minBreakVelocity", &Box::_minBreakVelocity);
    type.Field("_dynamicColliderScale", &Box::_dynamicColliderScale);
    type.Field("_startInvinciblityTime", &Box::_startInvinciblityTime);
    type.Field("_invincibilityBetweenFragments", &Box::_invincibilityBetweenFragments);
}

void Box::OnStart() {
    DelayedCall::WaitForSeconds(this, _startInvinciblityTime, [this] { _invincible = false; });
    _ownRigidbody = Node().RequireComponent<Rigidbody>();
    for (Rigidbody* body : Node().GetComponentsInChildren<Rigidbody>()) {
        // The search also yields the crate's own body, which must not become a fragment of itself.
        if (body != _ownRigidbody) _activeFragments.push_back(Fragment::Attach(*body));
    }
    _meshCollider = Node().RequireComponent<MeshCollider>();
    RebuildCollisionMesh();
}

void Box::RebuildCollisionMesh() {
    // With the last fragment gone there is no shape left to collide with.
    if (_activeFragments.empty()) return _meshCollider->SetEnabled(false);
    _collisionMesh.Clear();
    for (const Ref<Fragment>& fragment : _activeFragments) {
        const SceneObject& object = fragment->Node();
        const Vec3 scale = object.LocalScale() * _dynamicColliderScale;
        // The pose is relative to the fragment's parent, so it fits the crate's mesh only for
        // direct children. At 0.95, a fragment of scale 2 goes in at 1.9.
        _collisionMesh.Append(fragment->MeshFilter().SharedMesh()->Data(),
                              ComposeMatrix(object.LocalPosition(), object.LocalRotation(), scale));
    }
    _collisionMesh.MeasureBounds();
    _meshCollider->SetGeometry(_collisionMesh);
}

void Box::OnContactBegin(const Collision& collision) {
    if (!_destructible || _invincible || _activeFragments.empty()) return;
    if (glm::length(collision.relativeVelocity) < _minBreakVelocity) return;
    // Keeps one crash from stripping several fragments: after a loss at 10.0 s, an impact at 10.1
    // s is ignored and one at 10.3 s counts.
    if (Time::Now() - _lastFragmentDetachTime < _invincibilityBetweenFragments) return;
    if (UnregisterFragment(NearestFragment(collision.contacts.front().point))) _lastFragmentDetachTime = Time::Now();
}

Box::Fragment& Box::NearestFragment(const Vec3& point) const {
    const auto distance = [&](const Ref<Fragment>& fragment) {
        return LengthSquared(fragment->Node().Position() - point);
    };
    // Needs a list that is not empty, which `OnContactBegin` has checked.
    return **std::ranges::min_element(_activeFragments, {}, distance);
}

bool Box::UnregisterFragment(Fragment& fragment) {
    if (std::erase(_activeFragments, &fragment) == 0) return false;
    _inactiveFragments.push_back(fragment);
    // Moved out first, so that the crate no longer carries the loose fragment along.
    fragment.Node().SetParent(&DeadFragmentsParent());
    fragment.Detach();
    RebuildCollisionMesh();
    return true;
}

// One parent serves all crates; whichever sheds first while there is none creates it in its own
// scene.
SceneObject& Box::DeadFragmentsParent() const {
    Ref<SceneObject>& parent = *sDeadFragmentsParent;
    if (!parent) {
        parent = SceneObject::Create("dead_box_fragments");
        parent->MoveToScene(*Node().GetScene());
    }
    return *parent;
}

void Box::OnActorDeactivated() {
    if (Node().IsActive()) DelayedCall::WaitForSeconds(this, kVanishDelay, [this] { Vanish(); });
}

void Box::Vanish() {
    for (const Ref<Fragment>& fragment : _inactiveFragments) {
        // Shed fragments are no longer under the crate, so switching that off would not hide them.
        if (fragment) fragment->Node().SetActive(false);
    }
    Node().SetActive(false);
}

}  // namespace game
