#pragma once

#include <optional>
#include <vector>

#include "engine/scene/asset.h"
#include "game/game.h"

namespace game {

/// A side in the fight: whom it takes no hits from, and how hard it hits whom.
class Team : public Asset {
public:
    struct DamageMultiplier {
        static void Describe(TypeBuilder<DamageMultiplier>& type);

        Ref<Team> TargetTeam;
        float Mutliplier = 2;
    };

    static void Describe(TypeBuilder<Team>& type);

    /// The team without allies or multipliers.
    static Team& Default();
    /// True when either is null, or the victim's team lists the attacker's as an ally.
    static bool IsNullOrAlly(const Team* attackingTeam, const Team* victumTeam);
    /// The amount scaled by the attacking team's entry for the victim's, when both exist and there is one.
    static float ApplyMultipliers(const Team* attackingTeam, const Team* victumTeam, float damageAmount);

    bool IsAlly(const Team& team) const;
    /// The first entry for that team.
    std::optional<DamageMultiplier> TryGetMultiplier(const Team& team) const;

private:
    void ReportRepeatedMultipliers();

    // There are a handful of teams, so the lists are searched as they stand.
    std::vector<Ref<Team>> _allies;
    std::vector<DamageMultiplier> _multipliers;
};

}  // namespace game
