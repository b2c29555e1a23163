#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/platform/haptics.h"
#include "engine/render/renderers/renderer.h"
#include "framework/data_model/values/local_property.h"
#include "framework/tweening/timer.h"
#include "game/fighters/character/character_module.h"
#include "game/fighters/damage/damagable.h"
#include "game/fighters/ragdoll/bone_break_config.h"
#include "game/fighters/ragdoll/bone_component.h"

namespace game {

/// A character's health. It takes hits, turns lost limbs into damage, and knows which ropes hold which bones.
class DamagableCharacter : public CharacterModule, public IDamagable {
public:
    using BoneDismemberingCallback = Callback<BoneComponent&>;
    using RopeCallback = Callback<Rope&, BoneComponent&, const ConnectedPoint&>;
    using StaticDeathCallback = Callback<DamagableCharacter&, const DamageResult&>;

    static void Describe(TypeBuilder<DamagableCharacter>& type);

    const IReadOnlyProperty<float>& Health() const { return _health; }
    /// Grows with the character's size.
    float MaxHealth() const { return _maxHealth; }
    /// 0..1.
    float HealthNormalized() const;
    bool HeadShotEnabled() const { return _headShotEnabled; }
    /// What the neck stands while a rope holds the head.
    const BoneBreakConfig& HeadBoneBreakConfig() const { return _headBoneForce; }
    const std::vector<Ref<Material>>& GetDeadMaterials() const { return _deadMaterials; }
    /// What equipment is painted with after death; may be null.
    Material* GetEquipmentMaterial() const;

    bool Dead() const override { return _dead; }
    Team* GetTeam() const override { return _team.Get(); }
    /// The hips. Like `TakeDamage`, it needs the character to have started.
    Vec3 GetDamagablePosition() const override;
    /// Allies hurt each other. For a moment after each hit, those that do not bypass invulnerability are refused.
    DamageResult TakeDamage(const Damage& damage) override;

    void RegisterRope(Rope& rope, BoneComponent* boneComponent, const ConnectedPoint& point);
    void UnregisterRope(Rope& rope, BoneComponent* boneComponent, const ConnectedPoint& point);
    /// Registrations less unregistrations. A rope that left with a limb stays counted.
    int ConnectedRopesCount() const { return _connectedRopesCount; }
    /// Bone by bone, so a rope that holds two bones comes twice.
    PooledList<Rope*> EnumerateConnectedRopes() const;
    bool IsRopeConnectedToBone(HumanoidBone bone) const;

    void OnCreate() override;
    void OnDestroy() override;
    void LateInit() override;

    /// A killing hit raises `Damaged`, `sDamaged`, `Died` and `sDied`; the character is dead from the third on.
    CallbackList<const DamageResult&> Damaged;
    CallbackList<const DamageResult&> Died;
    static inline RunScoped<CallbackList<const DamageResult&>> sDamaged;
    static inline RunScoped<CallbackList<DamagableCharacter&, const DamageResult&>> sDied;
    /// Before the damage that the loss causes.
    CallbackList<BoneComponent&> BoneDismembered;
    CallbackList<Rope&, BoneComponent&, const ConnectedPoint&> RopeConnected;
    CallbackList<Rope&, BoneComponent&, const ConnectedPoint&> RopeDisconnected;

protected:
    void Init() override {}

private:
    void Die();
    void OnBoneBreaked(BoneComponent& component, float force);
    float BoneLossDamage() const;

    Ref<Team> _team;
    /// Left out of the count that shares the health among the bones.
    std::vector<HumanoidBone> _ignoredBones;
    Ref<Renderer> _bodyRenderer;
    /// The share of the counted bones whose loss kills.
    float _bonesCountMultiplier = 0.5f;
    float _maxHealth = 100;
    bool _headShotEnabled = true;
    BoneBreakConfig _headBoneForce;
    std::vector<Ref<Material>> _deadMaterials;
    Ref<Material> _equipmentMaterial;
    HapticPreset _deathHaptic = HapticPreset::MediumImpact;

    Timer _invulnerabilityTimer;
    LocalProperty<float> _health;
    bool _dead = false;
    float _oneBoneHPWeight = 0;
    OrderedMap<Ref<BoneComponent>, OrderedSet<Ref<Rope>>> _connectedRopes;
    int _connectedRopesCount = 0;
};

}  // namespace game
