/*
 * The body's kinematic flag records whether the element still stands, so one already free gets
 * neither blast nor event.
 */
#include "game/level_play/pieces/cage_element.h"

#include "game/fighters/rope/connection.h"

namespace game {
namespace {

const RegisterTypes<CageElement> kTypes;

constexpr float kNewtonsPerForceUnit = 100;

}  // namespace

void CageElement::OnCreate() {
    _rigidbody = Node().RequireComponent<Rigidbody>();
}

bool CageElement::Destruct() {
    if (!_rigidbody->IsKinematic()) return false;
    _rigidbody->SetKinematic(false);
    return true;
}

void CageElement::Destruct(const Vec3& center, float force, float radius) {
    // Freed first, as forces do not move a kinematic body. A force of 10 becomes 1000 newtons.
    if (Destruct()) _rigidbody->AddExplosionForce(force * kNewtonsPerForceUnit, center, radius);
}

void CageElement::RegisterRope(Rope&, const Connection& connection, const ConnectedPoint&) {
    if (connection.IsFinite && Destruct()) onDestructedByRope.Raise();
}

}  // namespace game
