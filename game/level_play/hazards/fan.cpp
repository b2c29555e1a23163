/*
 * Applies the same torque to its body in every physics step, under a cap on the spin.
 */
#include "game/level_play/hazards/fan.h"

namespace game {
namespace {

const RegisterTypes<Fan> kTypes;

}  // namespace

void Fan::Describe(TypeBuilder<Fan>& type) {
    type.Field("_rigidbody", &Fan::_rigidbody);
    type.Field("_forceMode", &Fan::_forceMode);
    type.Field("_relativeTorgue", &Fan::_relativeTorgue);
    type.Field("_maxAngularVelocity", &Fan::_maxAngularVelocity);
    type.Field("_connectionConfig", &Fan::_connectionConfig);
}

void Fan::OnPhysicsStep() {
    // Without the cap, a torque that never lets up could keep speeding the body up.
    _rigidbody->SetMaxAngularVelocity(_maxAngularVelocity);
    _rigidbody->AddRelativeTorque(_relativeTorgue, _forceMode);
}

}  // namespace game
