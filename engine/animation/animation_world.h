#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/base/ref.h"

namespace engine {

class Animator;
class PoseConstraint;

/// The run's animation stage: every enabled animator, then every enabled constraint, each in the order of enabling.
class AnimationWorld : public Trackable {
public:
    AnimationWorld();
    static AnimationWorld& Current();

    OrderedSet<Ref<Animator>> animators;
    OrderedSet<Ref<PoseConstraint>> constraints;

private:
    void Advance();

    /// A copy to walk, because events may enable and disable animators.
    std::vector<Ref<Animator>> _walked;
};

}  // namespace engine
