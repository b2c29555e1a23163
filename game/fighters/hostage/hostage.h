#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/particles/particle_system.h"
#include "framework/core/values/optional.h"
#include "framework/tweening/easing/ease_aggregator.h"
#include "framework/tweening/handles/tween_handle.h"
#include "game/fighters/character/character_module.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class Cage;
class HostageAnimationController;

/// A captive of the `Cage` above it. It calls for help during the fight; once the cage breaks it cheers, runs to the
/// player's side and vanishes.
class Hostage : public CharacterModule, public ILevelActor {
public:
    using SaveCallback = Callback<Hostage&>;

    static void Describe(TypeBuilder<Hostage>& type);

    void OnActorActivated() override;
    void OnDestroy() override { _movementTween.StopIfAlive(); }

    /// As the cage breaks, before the run.
    static inline RunScoped<CallbackList<Hostage&>> sSaved;

protected:
    void Init() override;

private:
    HostageAnimationController* AnimationController() const;
    void OnCageDestructed();
    void RunToPlayer();
    /// Where a run towards `point` ends, `_stopShort` before it.
    Vec3 StopShortOf(const Vec3& point) const;
    /// Shrinks away and is gone.
    void Vanish();

    /// Seconds between the cage's breaking and the run.
    float _happyDuration = 0.3f;
    Optional<Ref<ParticleSystem>> _happyParticle;
    Optional<Ref<ParticleSystem>> _helpParticle;
    float _runSpeed = 0.5f;
    EaseAggregator _runEase;
    /// How far before the player's side the run ends, so that the hostage never comes up against the eye.
    float _stopShort = 0;
    /// Seconds in which it shrinks away at the end of its run.
    float _vanishDuration = 0;

    TweenHandle _movementTween;
    Ref<Cage> _cage;
};

}  // namespace game
