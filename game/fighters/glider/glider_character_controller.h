#pragma once

#include "game/fighters/character/character_module.h"
#include "game/fighters/character/clip_override.h"
#include "game/fighters/melee/character_combat.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class CharacterKinematicRagdoll;
class DamagableCharacter;
class Glider;
class GrenadeThrower;

/// Makes a melee enemy ride a `Glider` and throw grenades at the player. A finite rope on the glider, or any hit or
/// rope on the rider, ends the ride: it falls, gets up and fights on foot.
class GliderCharacterController : public CharacterModule, public ILevelActor {
public:
    static void Describe(TypeBuilder<GliderCharacterController>& type);

    bool IsRiding() const { return _gliderSetupActive; }

    void OnActorActivated() override;
    void OnActorDeactivated() override { _attackRoutine.Stop(); }

    void LateInit() override;
    void OnPhysicsStep() override;

protected:
    void Init() override;

private:
    std::array<ExplicitClipOverride*, 3> RidingOverrides() {
        return {&_attackOverride, &_idleOverride, &_walkOverride};
    }
    void SetUpThrower();
    Routine KeepAttacking();
    void OnAttack();
    void EndRide();
    void GetUp();
    void RestartAsRagdoll();

    ExplicitClipOverride _attackOverride;
    ExplicitClipOverride _idleOverride;
    ExplicitClipOverride _walkOverride;
    ExplicitClipOverride _fallOverride;
    Ref<Glider> _glider;
    /// Seconds without balance after the ride.
    float _fallTime = 1;
    /// Ranges of seconds: before the first throw, and between the others.
    Vec2 _activationAttackTime{1, 2};
    Vec2 _attackTime{5, 10};

    Ref<CharacterCombat::Reciever> _animationEventReciever;
    Ref<CharacterCombat> _combat;
    Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
    Ref<DamagableCharacter> _damagableCharacter;
    Ref<GrenadeThrower> _grenadeThrower;
    bool _gliderSetupActive = true;
    RoutineHandle _attackRoutine;
};

}  // namespace game
