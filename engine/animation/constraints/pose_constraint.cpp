/*
 * Keeps a list of the poses that a constraint is about to change, so that its correction can be
 * taken back before the next animation or on disabling.
 */
#include "engine/animation/constraints/pose_constraint.h"

#include "engine/animation/animation_world.h"

namespace engine {

void PoseConstraint::Describe(TypeBuilder<PoseConstraint>& type) {
    type.Field("weight", &PoseConstraint::_weight);
}

void PoseConstraint::OnEnable() {
    AnimationWorld::Current().constraints.Add(this);
}

void PoseConstraint::OnDisable() {
    AnimationWorld::Current().constraints.Remove(this);
    // Once removed, the world no longer undoes this constraint, so it has to happen here.
    Undo();
}

void PoseConstraint::Remember(SceneObject& object) {
    // The local pose is kept, so undoing it holds good even when a parent has moved since.
    _changes.push_back({object, {object.LocalPosition(), object.LocalRotation()}});
}

void PoseConstraint::Undo() {
    // From the newest back, so an object remembered twice ends in its oldest pose.
    for (; !_changes.empty(); _changes.pop_back()) {
        const Change& change = _changes.back();
        if (change.object) change.object->SetLocalPose(change.before.position, change.before.rotation);
    }
}

}  // namespace engine
