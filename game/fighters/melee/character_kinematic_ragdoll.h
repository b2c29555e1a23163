#pragma once

#include "engine/base/callback_list.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/fighters/character/character_module.h"
#include "game/fighters/character/clip_override.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

/// Walks a character as one upright block, which is steady and cheap, until the first hit or rope makes it a ragdoll.
class CharacterKinematicRagdoll : public CharacterModule, public ILevelActor {
public:
    static void Describe(TypeBuilder<CharacterKinematicRagdoll>& type);

    /// On from `LateInit`.
    bool KinematicEnabled() const { return _kinematicActive; }
    void SetKinematicEnabled(bool enabled);
    /// While off, the block stays where it is whatever the animation does.
    bool MoveInKinematicMode() const { return _moveInKinematicMode; }
    void SetMoveInKinematicMode(bool moves) { _moveInKinematicMode = moves; }
    /// Whether a hit or a rope makes it a ragdoll.
    bool ActivateOnDamage() const { return _activateOnDamage; }
    void SetActivateOnDamage(bool activates) { _activateOnDamage = activates; }
    /// The body on the character's root; known from `Init` on.
    Rigidbody& RootBody() const { return *_rigidbody; }

    void OnActorActivated() override;
    void OnActorDeactivated() override;
    void LateInit() override;
    void OnPhysicsStep() override;

    CallbackList<bool> KinematicModeChanged;
    /// At every hit and rope while `ActivateOnDamage`, not only the first.
    CallbackList<> RagdollActivatedFromDamage;

protected:
    void Init() override;

private:
    void ReactToDamage();
    void LimitSpeed() const;

    /// The push of one second's walking, in the units of `_kinematicForceMode`.
    float _kinematicSpeed = 20;
    ForceMode _kinematicForceMode = ForceMode::VelocityChange;
    /// The top speed.
    float _maxKinematicMagnitude = 5;
    Ref<AnimationClip> _originalWalkingClip;
    ImplicitClipOverride _kinematicWalking;
    ImplicitClipOverride _physicsWalkingClip;
    Ref<Collider> _kinematicCollider;

    Ref<Rigidbody> _rigidbody;
    bool _kinematicActive = false;
    bool _moveInKinematicMode = true;
    bool _activateOnDamage = true;
};

}  // namespace game
