#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/collections/ordered_set.h"
#include "engine/base/math/bounds.h"
#include "engine/base/run_scoped.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "game/game.h"
#include "game/level_play/sections/level_actor.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Enemy;
class SectionTransition;

/// One fight of a level: the enemies placed below it, the actors inside its trigger box, and where the player stands.
/// Its object also carries a rigid body, the box and a `SectionTransition`. At most one section is active.
class LevelSection : public Component, public ITriggerListener {
public:
    using SectionCallback = Callback<LevelSection&>;
    enum class BoundsDetectionMode { Colliders, Renderers };

    static void Describe(TypeBuilder<LevelSection>& type);

    /// None between two sections, and once the section has been destroyed.
    static Ref<LevelSection> ActiveSection() { return *sActiveSection; }
    bool Active() const { return ActiveSection().Get() == this; }

    bool StartSection() const { return _startSection; }
    Ref<SceneObject> PlayerStandPoint() const { return _playerStandPoint; }
    /// As they were found at creation: the dead stay listed, and the destroyed read as none.
    const OrderedSet<Ref<Enemy>>& Enemies() const { return _enemies; }
    const OrderedSet<Ref<ILevelActor>>& CurrentActors() const { return _currentActors; }
    SectionTransition& Transition() const;
    /// Of the trigger box, in world space.
    engine::Bounds Bounds() const;
    /// Whether a world point lies in the trigger box itself, however that is turned.
    bool Contains(const Vec3& point) const;

    /// Does nothing while any section is active.
    void Activate();
    void Deactivate();
    void ActivateActors();
    void DeactivateActors();
    void SetTransformToStartPoint(SceneObject& target) const;

    /// For authoring: fits the trigger box round the section's origin and everything below it.
    void AdjustCollider(BoundsDetectionMode mode);

    void OnCreate() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    /// The section's own come before the class-wide ones.
    CallbackList<LevelSection&> SectionActivated;
    CallbackList<LevelSection&> SectionDeactivated;
    static inline RunScoped<CallbackList<LevelSection&>> sSectionActivated;
    static inline RunScoped<CallbackList<LevelSection&>> sSectionDeactivated;

private:
    void TellActors(void (ILevelActor::*notification)()) const;

    static inline RunScoped<Ref<LevelSection>> sActiveSection;

    bool _startSection = false;
    Ref<SceneObject> _playerStandPoint;

    OrderedSet<Ref<Enemy>> _enemies;
    OrderedSet<Ref<ILevelActor>> _currentActors;
    Ref<BoxCollider> _collider;
    mutable Ref<SectionTransition> _transition;
};

}  // namespace game
