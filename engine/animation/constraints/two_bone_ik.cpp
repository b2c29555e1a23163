/*
 * Bends a limb of two bones so that its tip reaches a target, given only the tip: its parent and
 * grandparent are the bones. Constrain solves the triangle for the middle joint from the animated
 * pose, then turns the bones from the root outwards. Lengths are measured anew each time, so
 * scaled limbs work too.
 */
#include "engine/animation/constraints/two_bone_ik.h"

namespace engine {
namespace {

const RegisterTypes<TwoBoneIk> kTypes;

/// Turns `bone` so that its child `end` lies towards `point`.
void Aim(SceneObject& bone, const SceneObject& end, const Vec3& point) {
    const Vec3 origin = bone.Position();
    // The turn is worked out in world space, so it goes on the left of the bone's present
    // rotation.
    bone.SetRotation(FromToRotation(end.Position() - origin, point - origin) * bone.Rotation());
}

}  // namespace

void TwoBoneIk::Describe(TypeBuilder<TwoBoneIk>& type) {
    // Later than other constraints that are enabled with it, which may place its target.
    type.Base<PoseConstraint>().ExecutionOrder(1);
    type.Field("tip", &TwoBoneIk::_tip).Field("target", &TwoBoneIk::_target).Field("hint", &TwoBoneIk::_hint);
}

void TwoBoneIk::Constrain() {
    SceneObject* lower = _tip ? _tip->Parent() : nullptr;
    SceneObject* upper = lower ? lower->Parent() : nullptr;
    if (!upper) return;

    // The weight moves the goal rather than blending the result: at 0.5 the tip aims halfway
    // between its animated place and the target.
    const Vec3 goal = Lerp(_tip->Position(), Target().Position(), Weight());
    const Quat goalRotation = Slerp(_tip->Rotation(), Target().Rotation(), Weight());
    const Vec3 root = upper->Position();
    const float upperLength = glm::distance(root, lower->Position());
    const float lowerLength = glm::distance(lower->Position(), _tip->Position());
    // The lower bound keeps the division below finite when the goal lies on the root.
    const float reach = std::max(glm::distance(root, goal), 1e-5f);

    // The middle joint is the apex of the triangle of both bones and the line to the goal.
    const float foot = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    // For bones of 3 and 4 and a reach of 5, foot is 18 / 10 = 1.8 and aside is 2.4. At a reach of
    // 10, foot would be 4.65; clamped to 3 it leaves aside at 0, so the limb stretches straight
    // towards the goal.
    const float along = Clamp(foot, -upperLength, upperLength);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vec3 toGoal = Normalized(goal - root);
    const Vec3 joint = root + toGoal * along + BendDirection(*upper, *lower, toGoal) * aside;

    for (SceneObject* bone : {upper, lower, _tip.Get()}) Remember(*bone);
    // The upper bone goes first because turning it carries the lower one along, whose new position
    // the second Aim reads. The tip's rotation comes last, as both turns change it.
    Aim(*upper, *lower, joint);
    Aim(*lower, *_tip, goal);
    _tip->SetRotation(goalRotation);
}

Vec3 TwoBoneIk::BendDirection(const SceneObject& upper, const SceneObject& lower, const Vec3& toGoal) const {
    const Vec3 root = upper.Position();
    const Vec3 hinted = _hint ? _hint->Position() - root : Vec3(0);
    const Vec3 animated = ProjectOnPlane(lower.Position() - root, _tip->Position() - root);
    // The hint comes first, then the bend that the animation already has, then the upper bone's
    // forward axis. A missing hint, a straight limb or a direction along the goal line projects to
    // zero and passes to the next.
    for (const Vec3& wanted : {hinted, animated, upper.Forward()}) {
        const Vec3 direction = Normalized(ProjectOnPlane(wanted, toGoal));
        if (direction != Vec3(0)) return direction;
    }
    return AnyPerpendicular(toGoal);
}

}  // namespace engine
