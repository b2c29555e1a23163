/*
 * Damages those in contact in passes, spaced by an interval that all victims share. Collision or
 * trigger callbacks, whichever `_useTrigger` selects, keep a map from each victim to its latest
 * touch through `Enter` and `Leave`. `OnFrame` walks that map, records the hits that counted and
 * raises `DamagedDealt` for each.
 */
#include "game/level_play/hazards/damage_dealer.h"

#include "engine/physics/colliders/collider.h"
#include "engine/scene/time.h"

namespace game {
namespace {

const RegisterTypes<DamageDealer> kTypes;

// Null both when no provider is found and when the provider has nothing to damage.
IDamagable* DamagableBehind(const Collider& collider) {
    IDamagableProvider* provider = collider.Node().GetComponentInParents<IDamagableProvider>();
    return provider ? provider->GetDamagable() : nullptr;
}

}  // namespace

void DamageDealer::Describe(TypeBuilder<DamageDealer>& type) {
    type.Field("_team", &DamageDealer::_team);
    type.Field("_damageInterval", &DamageDealer::_damageInterval);
    type.Field("_damage", &DamageDealer::_damage);
    type.Field("_useTrigger", &DamageDealer::_useTrigger);
}

PooledList<IDamagable*> DamageDealer::CurrentDamagables() const {
    PooledList<IDamagable*> damagables;
    for (const auto& [damagable, touch] : _damagablesContactPosition) {
        if (damagable) damagables.push_back(damagable.Get());
    }
    return damagables;
}

void DamageDealer::OnFrame() {
    // Only a hit that counts restarts the interval: after one at 10.0 the next pass waits for
    // about 10.2, but a pass without one is repeated in the next frame. The very low starting time
    // lets the first pass run at once.
    if (Time::Now() - _lastDamageTime < _damageInterval) return;
    _lastDamageEntries.clear();
    // No contact ends for what has been destroyed.
    _damagablesContactPosition.RemoveIf([](const auto& entry) { return !entry.first || !entry.second.collider; });
    // The loop runs over a copy, since damage and its listeners may change the contacts. Looking
    // each victim up again skips one that has left during the pass.
    for (IDamagable* victim : CurrentDamagables()) {
        const Touch* touch = _damagablesContactPosition.Find(victim);
        if (!touch) continue;
        const DamageResult result = victim->TakeDamage({_damage, false, touch->point, this, false});
        if (!result) continue;
        _lastDamageTime = Time::Now();
        _lastDamageEntries.push_back(result);
        DamagedDealt.Raise(result);
    }
}

void DamageDealer::OnContactBegin(const Collision& collision) {
    if (_useTrigger) return;
    // A collision may carry no contact points; `Enter` then uses the victim's own position, as it
    // does for triggers.
    Enter(collision.other, collision.contacts.empty() ? std::nullopt : std::optional(collision.contacts.front().point));
}

void DamageDealer::OnContactEnd(const Collision& collision) {
    if (!_useTrigger) Leave(collision.other);
}

void DamageDealer::OnTriggerBegin(Collider& other) {
    if (_useTrigger) Enter(other, std::nullopt);
}

void DamageDealer::OnTriggerEnd(Collider& other) {
    if (_useTrigger) Leave(other);
}

void DamageDealer::Enter(Collider& other, std::optional<Vec3> point) {
    // One entry is kept for each victim, so a fighter touching with three limbs is hurt once a
    // pass, at the latest touch.
    if (IDamagable* damagable = DamagableBehind(other))
        _damagablesContactPosition[damagable] = {point ? *point : damagable->GetDamagablePosition(), other};
}

void DamageDealer::Leave(Collider& other) {
    // A limb that has come off since it touched no longer leads to its owner, who would be hurt for ever.
    const IDamagable* damagable = DamagableBehind(other);
    _damagablesContactPosition.RemoveIf(
        [&](const auto& entry) { return entry.first == damagable || entry.second.collider == &other; });
}

}  // namespace game
