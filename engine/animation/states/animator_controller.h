#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/clips/animation_clip.h"

namespace engine {

class AnimationStateMachine;

/// What an animator plays: an `AnimationStateMachine`, or a `ClipOverrideSet` over one.
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>&) {}

    virtual const AnimationStateMachine& Machine() const = 0;
    /// The clip that is played where the state machine names `original`.
    virtual AnimationClip* ClipFor(AnimationClip* original) const { return original; }
    /// Rises whenever `ClipFor` changes.
    virtual uint32_t Version() const { return 0; }

    /// The clips that it plays, each once, in the order of the states.
    std::vector<AnimationClip*> Clips() const;
};

}  // namespace engine
