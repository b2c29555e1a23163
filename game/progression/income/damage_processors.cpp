/*
 * Judges hits for the damage rules: each `Resolve` turns a `DamageResult` into a verdict, which
 * the observer adds up and shows. No rule here drops the resolving chain, so one kill can pay
 * several of them. All but the regular rule override the popup chain, so their order in the
 * observer's list decides whose text remains.
 */
#include "game/progression/income/damage_processors.h"

#include "game/fighters/damage/damagable.h"
#include "game/fighters/glider/grenade.h"

namespace game {
namespace {

const RegisterTypes<RegularDeathProcessor, HeadshotDeathProcessor, GrenadeKillProcessor, TeamDeathProcessor> kTypes;

bool IsKill(const DamageResult& result) {
    return result.Successful && result.CauseOfDeath;
}

// The override flag is set even for a failed verdict; the observer skips those before it looks at
// the flag.
DamageProcessor::ResolveResult Overriding(bool successful, DamageProcessor& processor) {
    DamageProcessor::ResolveResult result(false, successful, processor);
    result.OverridePopupChain = true;
    return result;
}

}  // namespace

DamageProcessor::ResolveResult RegularDeathProcessor::Resolve(const DamageResult& result) {
    return {false, IsKill(result), *this};
}

DamageProcessor::ResolveResult HeadshotDeathProcessor::Resolve(const DamageResult& result) {
    return Overriding(IsKill(result) && result.Damage.IsCritical, *this);
}

DamageProcessor::ResolveResult GrenadeKillProcessor::Resolve(const DamageResult& result) {
    return Overriding(IsKill(result) && result.Damage.TryGetAgent<Grenade>() != nullptr, *this);
}

void TeamDeathProcessor::Describe(TypeBuilder<TeamDeathProcessor>& type) {
    type.Base<DamageProcessor>();
    type.Field("_targetTeam", &TeamDeathProcessor::_targetTeam);
}

DamageProcessor::ResolveResult TeamDeathProcessor::Resolve(const DamageResult& result) {
    const IDamagable* dealer = result.Damage.Dealer.Get();
    const Team* team = dealer ? dealer->GetTeam() : nullptr;
    // Compares addresses, so two teams with equal contents still differ.
    return Overriding(IsKill(result) && team == _targetTeam.Get(), *this);
}

}  // namespace game
