#pragma once

#include "game/fighters/damage/team.h"
#include "game/progression/income/generic_income_processor.h"

namespace game {

/// Pays for every kill.
class RegularDeathProcessor final : public DamageProcessor {
public:
    static void Describe(TypeBuilder<RegularDeathProcessor>& type) { type.Base<DamageProcessor>(); }
    ResolveResult Resolve(const DamageResult& result) override;
};

/// Pays for a kill by a critical hit, and takes in the popups before it.
class HeadshotDeathProcessor final : public DamageProcessor {
public:
    static void Describe(TypeBuilder<HeadshotDeathProcessor>& type) { type.Base<DamageProcessor>(); }
    ResolveResult Resolve(const DamageResult& result) override;
};

/// Pays for a kill that a grenade carried, and takes in the popups before it.
class GrenadeKillProcessor final : public DamageProcessor {
public:
    static void Describe(TypeBuilder<GrenadeKillProcessor>& type) { type.Base<DamageProcessor>(); }
    ResolveResult Resolve(const DamageResult& result) override;
};

/// Pays for a kill by a dealer of one team, and takes in the popups before it. Without a team it pays for kills by
/// nobody, or by a dealer without a team.
class TeamDeathProcessor final : public DamageProcessor {
public:
    static void Describe(TypeBuilder<TeamDeathProcessor>& type);
    ResolveResult Resolve(const DamageResult& result) override;

private:
    Ref<Team> _targetTeam;
};

}  // namespace game
