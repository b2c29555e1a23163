/*
 * Each late frame, moves its object to the animated foot, casts a ray down and gives the leg to
 * the IK only when the foot is below its planted height.
 */
#include "game/fighters/effects/foot_planter.h"

#include "engine/physics/physics.h"

namespace game {
namespace {

const RegisterTypes<FootPlanter> kTypes;

}  // namespace

void FootPlanter::Describe(TypeBuilder<FootPlanter>& type) {
    type.Field("_footRefConstraint", &FootPlanter::_footRefConstraint);
    type.Field("_footIK", &FootPlanter::_footIK);
    type.Field("_rayYOffset", &FootPlanter::_rayYOffset);
    type.Field("_rayDistance", &FootPlanter::_rayDistance);
    type.Field("_plantedYOffset", &FootPlanter::_plantedYOffset);
    type.Field("_mask", &FootPlanter::_mask);
    type.Field("_raycastPoint", &FootPlanter::_raycastPoint);
}

void FootPlanter::OnLateFrame() {
    // Reset first, so that the early return below leaves the foot to the animation.
    _footIK->SetWeight(0);
    _footRefConstraint->SetWeight(1);
    const SceneObject& reference = _footRefConstraint->Constrained();
    const Pose animated{reference.Position(), reference.Rotation()};
    Node().SetPosition(animated.position);

    const auto hit = Physics::CastRay({_raycastPoint->Position() + kUp * _rayYOffset, -kUp}, _rayDistance, _mask);
    // With ground at 0 and an offset of 0.11, a foot at 0.05 is lifted to 0.11, and one at 0.2 is
    // left alone.
    if (!hit || animated.position.y >= hit->point.y + _plantedYOffset) return;
    _footIK->SetWeight(1);
    _footIK->Target().SetPose(hit->point + kUp * _plantedYOffset, FromToRotation(kUp, hit->normal) * animated.rotation);
}

}  // namespace game
