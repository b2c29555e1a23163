#pragma once

#include <span>
#include <string>

#include "engine/base/callback_list.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers/trail_renderer.h"
#include "framework/core/pools/assets/pool_object_reference.h"
#include "framework/core/pools/poolable_particle.h"
#include "game/fighters/damage/damage.h"
#include "game/fighters/ragdoll/colliders_ignorer.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

/// A pooled explosive on a fuse. Its blast hits each victim once, with the grenade as the damage's agent, and pushes
/// each body once. It does not roll until a rope catches it. Its object needs a body and a `CollidersIgnorer`.
class Grenade : public PoolElementBehaviour, public IRopeAgent {
public:
    struct Settings {
        static void Describe(TypeBuilder<Settings>& type);
        static Settings Default() { return {}; }

        float ExplosionRadius = 2;
        /// The fuse, in seconds.
        float ExplosionDelay = 2;
        float ExplosionForce = 400;
        float ExplosionUpMod = 0.5f;
        ForceMode ExplosionMode = ForceMode::Impulse;
    };

    static void Describe(TypeBuilder<Grenade>& type);

    /// It passes through these, and no longer through the previous ones.
    void SetCollidersIgnoreMatrix(std::span<Collider* const> colliders);
    void SetDamage(const Damage& damage) { _damage = damage; }
    Vec3 Velocity() const { return _rigidbody->Velocity(); }
    void SetVelocity(const Vec3& velocity) { _rigidbody->SetVelocity(velocity); }
    void StartExplodeTimer() { StartRoutine(BurnFuse()); }
    /// Ends with its return to the pool, where it does nothing.
    void Explode();

    game::ConnectionConfig ConnectionConfig() const override { return {false, 0.5f}; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;

    void OnCreate() override;
    void OnGetInPool() override;
    void OnReleaseInPool() override;

    CallbackList<Grenade&> ReleasedToPool;

private:
    Routine BurnFuse();
    void SetBlinkColor(const Color& color);
    void Blast(const Vec3& center);

    Settings _settings;
    PoolObjectReference<PoolableParticle> _explosionFXPool;
    Ref<TrailRenderer> _trail;
    Ref<Renderer> _renderer;
    /// The material slot that blinks, and the name of its colour.
    int _blinkSlot = 0;
    std::string _blinkColorProp = "_Color";
    /// The share of the fuse after which it blinks.
    float _blinkFromTime = 0.5f;
    Color _blinkColor{1, 0, 0, 1};
    float _blinkInterval = 0.5f;

    Ref<Rigidbody> _rigidbody;
    Ref<CollidersIgnorer> _collidersIgnorer;
    Damage _damage;
    bool _alive = false;
    PropertyBlock _propertyBlock;
    PropertyId _blinkColorHash;
    /// The colour between blinks.
    Color _fillerColor;
};

}  // namespace game
