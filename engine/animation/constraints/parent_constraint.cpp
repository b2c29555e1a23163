/*
 * Blends the world poses of the sources one by one into a running mean, then pulls the constrained
 * object towards it.
 */
#include "engine/animation/constraints/parent_constraint.h"

namespace engine {
namespace {

const RegisterTypes<ParentConstraint> kTypes;

}  // namespace

void ParentConstraint::Source::Describe(TypeBuilder<Source>& type) {
    type.Field("object", &Source::object).Field("weight", &Source::weight).Shorthand("object");
}

void ParentConstraint::Describe(TypeBuilder<ParentConstraint>& type) {
    type.Base<PoseConstraint>();
    type.Field("constrained", &ParentConstraint::_constrained).Field("sources", &ParentConstraint::_sources);
}

void ParentConstraint::Constrain() {
    Pose mean;
    float total = 0;
    for (const Source& source : _sources) {
        // Skipping weights of zero or less also keeps the division below from meeting a total of
        // zero.
        if (!source.object || source.weight <= 0) continue;
        total += source.weight;
        // Each source gets its share of the total so far. With weights 1 and 3, the first replaces
        // the initial pose entirely and the second takes 3/4, leaving 1/4 of the first.
        mean.position = Lerp(mean.position, source.object->Position(), source.weight / total);
        mean.rotation = Slerp(mean.rotation, source.object->Rotation(), source.weight / total);
    }
    SceneObject& object = Constrained();
    // Source weights that sum to 0.4 under a constraint weight of 0.5 pull by 0.2. Without usable
    // sources the pull is 0 and the object stays where it is.
    const float pull = Weight() * Clamp01(total);
    Remember(object);
    object.SetPose(Lerp(object.Position(), mean.position, pull), Slerp(object.Rotation(), mean.rotation, pull));
}

}  // namespace engine
