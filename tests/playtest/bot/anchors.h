#pragma once

#include <span>

#include "tests/playtest/bot/foe.h"

namespace playtest {

/// Where to tie the other end of a rope whose first end is at `held`, on `victim` if that is not null. Hazards and
/// machines come first, then other enemies, then high and distant walls; what has failed before comes last.
std::optional<Spot> ChooseAnchor(const Sight& sight, const Vec3& held, const Foe* victim, std::span<const Foe> foes);

/// A lever of the active section that has not been pressed, and a bar of a cage that still stands.
std::optional<Spot> FindLever(const Sight& sight);
std::optional<Spot> FindCage(const Sight& sight);

}  // namespace playtest
