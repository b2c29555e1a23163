/*
 * Answers how two teams treat each other: whether one counts the other as an ally, and by how much
 * damage between them is scaled. Both answers come from lists stored on a team, allies on the
 * victim's side and multipliers on the attacker's. A team that is missing or not listed leaves the
 * damage as it is.
 */
#include "game/fighters/damage/team.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"

namespace game {
namespace {

const RegisterTypes<Team> kTypes;

RunScoped<Ref<Team>> defaultTeam;

}  // namespace

void Team::DamageMultiplier::Describe(TypeBuilder<DamageMultiplier>& type) {
    type.Field("TargetTeam", &DamageMultiplier::TargetTeam);
    type.Field("Mutliplier", &DamageMultiplier::Mutliplier);
}

void Team::Describe(TypeBuilder<Team>& type) {
    type.Field("_allies", &Team::_allies);
    type.Field("_multipliers", &Team::_multipliers);
    type.AfterLoad(&Team::ReportRepeatedMultipliers);
}

Team& Team::Default() {
    // Created on first use, then the same object is returned, so comparing teams by address works
    // for it too.
    if (!*defaultTeam) *defaultTeam = CreateAsset<Team>();
    return **defaultTeam;
}

bool Team::IsNullOrAlly(const Team* attackingTeam, const Team* victumTeam) {
    // Only the victim's list is asked. If A lists B but B does not list A, B attacking A is an
    // ally's hit while A attacking B is not.
    return !attackingTeam || !victumTeam || victumTeam->IsAlly(*attackingTeam);
}

float Team::ApplyMultipliers(const Team* attackingTeam, const Team* victumTeam, float damageAmount) {
    if (!attackingTeam || !victumTeam) return damageAmount;
    const std::optional<DamageMultiplier> entry = attackingTeam->TryGetMultiplier(*victumTeam);
    if (!entry) return damageAmount;
    // Zero times an infinite hit is no damage, not NaN.
    return entry->Mutliplier == 0 ? 0 : damageAmount * entry->Mutliplier;
}

bool Team::IsAlly(const Team& team) const {
    return std::ranges::any_of(_allies, [&](const Ref<Team>& ally) { return ally == &team; });
}

std::optional<Team::DamageMultiplier> Team::TryGetMultiplier(const Team& team) const {
    for (const DamageMultiplier& entry : _multipliers) {
        // The first entry for a team wins; later ones have no effect and are reported after
        // loading.
        if (entry.TargetTeam == &team) return entry;
    }
    return std::nullopt;
}

void Team::ReportRepeatedMultipliers() {
    for (auto entry = _multipliers.begin(); entry != _multipliers.end(); ++entry) {
        // Searches only the entries before this one, and getting `entry` back means none matched.
        // For targets A, B, A just the third is reported.
        if (std::ranges::find(_multipliers.begin(), entry, entry->TargetTeam, &DamageMultiplier::TargetTeam) == entry)
            continue;
        Log::Error("Multiplier for team {} already registered",
                   entry->TargetTeam ? entry->TargetTeam->ToString() : "none");
    }
}

}  // namespace game
