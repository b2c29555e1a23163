/*
 * Collects clips by passing each state's clip through `ClipFor`, so replacements are listed in
 * place of their originals and null results are left out.
 */
#include "engine/animation/states/animator_controller.h"

#include "engine/animation/states/animation_state_machine.h"
#include "engine/base/collections/ordered_set.h"

namespace engine {

std::vector<AnimationClip*> AnimatorController::Clips() const {
    OrderedSet<AnimationClip*> clips;
    for (const AnimationState& state : Machine().States()) {
        if (AnimationClip* clip = ClipFor(state.clip.Get())) clips.Add(clip);
    }
    return clips.Elements();
}

}  // namespace engine
