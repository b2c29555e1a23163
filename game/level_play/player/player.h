#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "framework/data_model/values/local_property.h"
#include "game/fighters/character/character_module.h"
#include "game/fighters/damage/damagable.h"
#include "game/fighters/damage/team.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class PlayerWeaponController;
class TransitionPath;
struct TimeEventDefinition;

/// The one player of a level: its health, its death and revival, and its glide towards the pose that the transitions
/// between sections give it.
class Player : public CharacterModule, public ILevelActor, public IDamagable {
public:
    static void Describe(TypeBuilder<Player>& type);

    /// Reads as none without a player. Listeners hear of each one that registers, but not of its destruction.
    static const IReadOnlyProperty<Ref<Player>>& Instance() { return *sInstance; }
    /// While true, every hit is refused.
    static LocalProperty<bool>& Invincible() { return *sInvincible; }

    /// What enemies throw things at.
    Ref<SceneObject> ShootSpot() const { return _shootSpot; }

    bool Dead() const override { return _dead; }
    Team* GetTeam() const override { return _team.Get(); }
    Vec3 GetDamagablePosition() const override { return Node().Position(); }
    /// Refuses hits from allies and from nobody. There is no invulnerability time.
    DamageResult TakeDamage(const Damage& damage) override;
    /// Of the last accepted hit, so its dealer is the killer of a dead player. It is set after `sDied`.
    const DamageResult& DeathDamageResult() const { return _deathDamageResult; }

    bool CanBeRevived() const { return _revivesCount < _maxReviveCount; }
    /// Neither does anything to a living player.
    void Revive();
    void RejectRevive();

    /// In world space. The height is taken at once, and the rest eased into.
    const Vec3& TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(const Vec3& position) { _targetPosition = position; }
    const Quat& TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const Quat& rotation) { _targetRotation = rotation; }
    /// Snaps to the target pose.
    void UpdateTranslation() { FollowTarget(1, 1); }

    /// Stops the shooting until `OnTransitionEnded`. A path that lacks `JumpStarted` or `JumpEnding` is a failure.
    void OnTransitionStarted(TransitionPath& path);
    void OnTransitionUpdate(float /*t*/) {}
    void OnTransitionEnded();
    void EndJump();

    void OnCreate() override;
    void OnFrame() override;

    static inline RunScoped<CallbackList<>> sDied;
    static inline RunScoped<CallbackList<>> sReviveRejected;
    /// For every accepted hit; for a killing one, after `sDied`.
    static inline RunScoped<CallbackList<const DamageResult&>> sDamaged;
    /// Never raised.
    static inline RunScoped<CallbackList<>> sRevived;

protected:
    void Init() override;

private:
    void FollowTarget(float positionShare, float rotationShare);
    void OnPathEvent(const TimeEventDefinition& event);

    static inline RunScoped<LocalProperty<Ref<Player>>> sInstance;
    static inline RunScoped<LocalProperty<bool>> sInvincible;

    int _maxReviveCount = 1;
    float _maxHealth = 100;
    Ref<Team> _team;
    Ref<SceneObject> _shootSpot;
    float _positionLerpSpeed = 5;
    float _rotationLerpSpeed = 5;

    Ref<PlayerWeaponController> _weaponController;
    bool _dead = false;
    float _currentHealth = 0;
    int _revivesCount = 0;
    DamageResult _deathDamageResult;
    Vec3 _targetPosition;
    Quat _targetRotation;
};

}  // namespace game
