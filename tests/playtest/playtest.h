#pragma once

#include "game/game.h"

/// The driver that plays the shipped game from a script. None of it is linked into the game.
namespace playtest {

using namespace game;

}  // namespace playtest
