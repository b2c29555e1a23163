#pragma once

#include <vector>

#include "framework/core/services/project_settings_asset.h"
#include "framework/scene_flow/world_graph_manager.h"

namespace framework {

/// What the scene service does at start-up.
class WorldGraphProjectSettings : public ProjectSettingsAsset<WorldGraphProjectSettings> {
public:
    static constexpr ProjectSettingsAttribute kSection{"WorldGraph"};

    static void Describe(TypeBuilder<WorldGraphProjectSettings>& type);

    /// When false the scene service starts nothing at all.
    bool ExecuteInitSequence() const { return _executeInitSequence; }
    void SetExecuteInitSequence(bool execute) { _executeInitSequence = execute; }
    /// The boot scene, and the scenes to load after it; may be null.
    WorldGraph* InitGraph() const { return _initGraph.Get(); }
    /// When false the level managers ignore their start-up calls.
    bool UseGraphs() const { return _useGraphManagers; }
    const std::vector<Ref<WorldGraphManager>>& Managers() const { return _managers; }
    std::vector<Ref<ISceneManagerModule>> GetSceneManagerModules() const {
        return {_managers.begin(), _managers.end()};
    }

private:
    bool _executeInitSequence = false;
    Ref<WorldGraph> _initGraph;
    bool _useGraphManagers = false;
    std::vector<Ref<WorldGraphManager>> _managers;
};

}  // namespace framework
