#pragma once

#include <memory>
#include <string>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Tells the analytics services what happens to the mediation service's adverts, for as long as `owner` lives.
void ReportAdvertEvents(Component& owner);

/// Tells them of each paid impression, for the rest of the run and on whichever thread it is announced.
void ReportAdvertRevenue(std::string interstitialUnitId, std::shared_ptr<MainThreadQueue> mainThread);

}  // namespace game
