#pragma once

#include "framework/framework.h"

/// The game layer: fighters and ropes, level play, progression, integrations and debug content.
/// It uses the names of the framework and the engine without qualification.
namespace game {
using namespace framework;
}
