#pragma once

#include <vector>

#include "game/level_play/player/player.h"
#include "game/level_play/sections/level_section.h"
#include "tests/playtest/bot/foe.h"
#include "tests/playtest/playthrough.h"

namespace playtest {

/// Fights as a competent person does: with a finger, no faster than a shot in 0.4 s, a little off its aim, and only at
/// what it can see. It reads the world, but never changes it.
class Bot {
public:
    Bot(Playthrough& play, game::Player& player);

    /// Lets a moment pass, and takes at most one shot.
    void Act();

private:
    void UpdateFoes();
    void TieFirstEnd();
    void TieSecondEnd(game::Rope& rope);
    /// On the most urgent enemy that shows and is not being dealt with already.
    std::optional<Spot> FindUrgentGrip() const;
    bool HasTimeToSpare() const;
    Foe* FoeOwning(const SceneObject* part);
    void Shoot(const Spot& spot);

    Playthrough& _play;
    Ref<game::PlayerWeaponController> _weapon;
    Sight _sight;
    Ref<game::LevelSection> _section;
    /// The section's living enemies, the most urgent first.
    std::vector<Foe> _foes;
};

}  // namespace playtest
