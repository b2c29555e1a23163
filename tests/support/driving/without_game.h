#pragma once

#include "engine/content/assets.h"
#include "framework/scene_flow/world_graph_project_settings.h"

namespace engine {

/// Keeps the scene service from loading the main scene and a level on top of a test's own. Call it before `Start`.
inline void LeaveOutGameScenes() {
    Assets::Load<framework::WorldGraphProjectSettings>("settings/world_graph").SetExecuteInitSequence(false);
}

}  // namespace engine
