#pragma once

#include "engine/engine.h"

/// The framework layer: services, data binding, tweening, saving, scene flow and the debug panel.
/// It uses the engine's names without qualification.
namespace framework {
using namespace engine;
}
