/*
 * Burns a fuse, blinks towards its end, then damages and pushes whatever is in range and goes back
 * to its pool. `_alive` holds from leaving the pool until the return; it is checked before an
 * explosion and again after the blast. What one use could pass on to the next, such as the trail,
 * the blink colour, the ignored colliders and the freed rotation, is reset in the two pool
 * callbacks. The colliders, damage and velocity have to be set before the fuse is lit.
 */
#include "game/fighters/glider/grenade.h"

#include <array>

#include "engine/base/collections/pooled.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/fighters/damage/damagable.h"
#include "game/fighters/rope/static_rope_mesh.h"

namespace game {
namespace {

const RegisterTypes<Grenade> kTypes;

// The overlap query writes into a fixed buffer of this size, so one blast handles at most 50
// colliders. An object made of several colliders takes up several places.
constexpr size_t kMaxCollidersInBlast = 50;

/// False when it was there already.
template <class T>
bool AddOnce(PooledList<T*>& list, T* item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}

}  // namespace

void Grenade::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("ExplosionRadius", &Settings::ExplosionRadius);
    type.Field("ExplosionDelay", &Settings::ExplosionDelay);
    type.Field("ExplosionForce", &Settings::ExplosionForce);
    type.Field("ExplosionUpMod", &Settings::ExplosionUpMod);
    type.Field("ExplosionMode", &Settings::ExplosionMode);
}

void Grenade::Describe(TypeBuilder<Grenade>& type) {
    type.Field("_settings", &Grenade::_settings);
    type.Field("_explosionFXPool", &Grenade::_explosionFXPool);
    type.Field("_trail", &Grenade::_trail);
    type.Field("_renderer", &Grenade::_renderer);
    type.Field("_blinkSlot", &Grenade::_blinkSlot);
    type.Field("_blinkColorProp", &Grenade::_blinkColorProp);
    type.Field("_blinkFromTime", &Grenade::_blinkFromTime);
    type.Field("_blinkColor", &Grenade::_blinkColor);
    type.Field("_blinkInterval", &Grenade::_blinkInterval);
}

void Grenade::OnCreate() {
    _collidersIgnorer = Node().RequireComponent<CollidersIgnorer>();
    _rigidbody = Node().RequireComponent<Rigidbody>();
    _propertyBlock = _renderer->GetPropertyBlock(_blinkSlot);
    _blinkColorHash = PropertyId(_blinkColorProp);
    // A colour set on the renderer's own block takes precedence over that of the shared material.
    _fillerColor = _propertyBlock.GetColor(_blinkColorHash)
                       .value_or(_renderer->SharedMaterial(_blinkSlot).GetColor(_blinkColorHash));
}

void Grenade::OnGetInPool() {
    _alive = true;
    if (_trail) _trail->Clear();
    SetBlinkColor(_fillerColor);
}

void Grenade::OnReleaseInPool() {
    _alive = false;
    // `RegisterRope` lifts the freeze so that a caught grenade can turn, and this restores it for
    // the next use.
    _rigidbody->SetFrozen(FrozenAxes::Rotation);
    _collidersIgnorer->ResetIgnoreMatrixAndClearColliders();
    ReleasedToPool.Raise(*this);
}

void Grenade::SetCollidersIgnoreMatrix(std::span<Collider* const> colliders) {
    _collidersIgnorer->SetCollidersIgnoreMatrix(colliders, true);
}

void Grenade::RegisterRope(Rope&, const Connection&, const ConnectedPoint& point) {
    Extenstions::TrySpawnSmallMesh(point);
    _rigidbody->SetFrozen(FrozenAxes::None);
}

Routine Grenade::BurnFuse() {
    float sinceBlink = 0;
    bool blink = false;
    // A delay of zero or less skips the loop, so the grenade explodes at once and the division by
    // the delay is never reached.
    for (float time = 0; time < _settings.ExplosionDelay;) {
        const float share = time / _settings.ExplosionDelay;
        time += Time::Delta();
        sinceBlink += Time::Delta();
        // `sinceBlink` runs from the moment the fuse is lit. With the defaults the first change is
        // therefore due as soon as half of the two seconds has passed, without a further wait of
        // an interval.
        if (share > _blinkFromTime && sinceBlink >= _blinkInterval) {
            SetBlinkColor(blink ? _blinkColor : _fillerColor);
            blink = !blink;
            // Keeping the remainder stops frame overshoot from adding up: with an interval of 0.5,
            // a count of 0.51 goes on from 0.01.
            sinceBlink = Repeat(sinceBlink, _blinkInterval);
        }
        co_await NextFrame{};
    }
    Explode();
}

void Grenade::SetBlinkColor(const Color& color) {
    _propertyBlock.SetColor(_blinkColorHash, color);
    _renderer->SetPropertyBlock(_propertyBlock, _blinkSlot);
}

void Grenade::Explode() {
    if (!_alive) return;
    const Ref<PoolableParticle> effect = _explosionFXPool.Get();
    effect->Node().SetPosition(Node().Position());
    effect->GetParticleSystem().Play();
    Blast(Node().Position());
    // A death can destroy the thrower, which takes its grenades back.
    if (_alive) ReturnToPool();
}

void Grenade::Blast(const Vec3& center) {
    Damage damage = Damage::WithPosition(_damage, center);
    damage.Agent = this;

    std::array<Collider*, kMaxCollidersInBlast> buffer;
    PooledList<IDamagable*> victims;
    PooledList<Rigidbody*> pushed;
    for (const Collider* collider : Physics::FindOverlaps(center, _settings.ExplosionRadius, buffer)) {
        // The collider may sit on a limb, so the one who takes the damage is looked for up the
        // hierarchy.
        auto* provider = collider->Node().GetComponentInParents<IDamagableProvider>();
        IDamagable* victim = provider ? provider->GetDamagable() : nullptr;
        // The victim is listed before it is hit, so a character with ten colliders takes the
        // damage once. Its other colliders skip the damage and go on to the push.
        if (victim && AddOnce(victims, victim) && !victim->TakeDamage(damage)) continue;

        Rigidbody* body = collider->AttachedBody();
        // Bodies are listed apart from victims, because one victim can have many bodies, each due
        // its own push. Without the list a body with three colliders would be pushed three times.
        if (!body || !AddOnce(pushed, body)) continue;
        body->AddExplosionForce(_settings.ExplosionForce, center, _settings.ExplosionRadius, _settings.ExplosionUpMod,
                                _settings.ExplosionMode);
    }
}

}  // namespace game
