#pragma once

#include <vector>

#include "engine/animation/states/animation_state_machine.h"

namespace engine {

/// Another controller with some of its clips exchanged. A change shows in the next frame, and a state that is playing
/// keeps its progress.
class ClipOverrideSet final : public AnimatorController {
public:
    static void Describe(TypeBuilder<ClipOverrideSet>& type);

    /// A set that exchanges nothing yet, and lives for as long as `owner`.
    static ClipOverrideSet& Create(AnimatorController& base, const Trackable& owner);

    /// Plays `replacement` wherever the base controller plays `original`; null or `original` itself ends that.
    void SetOverride(AnimationClip& original, AnimationClip* replacement);

    const AnimationStateMachine& Machine() const override { return _base->Machine(); }
    AnimationClip* ClipFor(AnimationClip* original) const override;
    uint32_t Version() const override { return _version + _base->Version(); }

private:
    struct Exchange {
        static void Describe(TypeBuilder<Exchange>& type);

        Ref<AnimationClip> original;
        Ref<AnimationClip> replacement;
    };

    void CheckBase();

    Ref<AnimatorController> _base;
    std::vector<Exchange> _overrides;
    uint32_t _version = 0;
};

}  // namespace engine
