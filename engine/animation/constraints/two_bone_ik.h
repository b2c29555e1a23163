#pragma once

#include "engine/animation/constraints/pose_constraint.h"

namespace engine {

/// Bends a limb so that its tip takes the target's position and rotation, or reaches straight for it when it is too
/// far. The limb is the tip, its parent and its grandparent. The middle joint points at the hint; without one it stays
/// on the side where the animation has it, and a straight limb bends forward.
class TwoBoneIk : public PoseConstraint {
public:
    static void Describe(TypeBuilder<TwoBoneIk>& type);

    /// The object to reach: its own, unless content names another.
    SceneObject& Target() const { return _target ? *_target : Node(); }

private:
    void Constrain() override;
    Vec3 BendDirection(const SceneObject& upper, const SceneObject& lower, const Vec3& toGoal) const;

    Ref<SceneObject> _tip;
    Ref<SceneObject> _target;
    Ref<SceneObject> _hint;
};

}  // namespace engine
