/*
 * Runs once per animation stage and takes back last frame's corrections before the animators pose
 * their bones and the constraints correct them anew.
 */
#include "engine/animation/animation_world.h"

#include "engine/animation/animator.h"
#include "engine/animation/constraints/pose_constraint.h"
#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/time.h"

namespace engine {

AnimationWorld::AnimationWorld() {
    FrameStages::On(FrameStage::Animation).Subscribe(this, &AnimationWorld::Advance);
}

AnimationWorld& AnimationWorld::Current() {
    static RunScoped<AnimationWorld> world;
    return *world;
}

void AnimationWorld::Advance() {
    // Newest first, because two constraints may change one object: the second remembered the pose
    // that the first had made, so the first must be undone last to bring back the original.
    for (size_t left = constraints.Count(); left > 0; --left) constraints.Elements()[left - 1]->Undo();

    _walked = animators.Elements();
    for (const Ref<Animator>& animator : _walked) {
        // Checked at its turn, since an earlier animator's events may have disabled this one after
        // the copy was made.
        if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Advance(Time::Delta()); });
    }

    for (const Ref<PoseConstraint>& constraint : constraints) {
        if (constraint->Weight() > 0) Guarded([&] { constraint->Constrain(); });
    }
}

}  // namespace engine
