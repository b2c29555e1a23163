#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/run_scoped.h"
#include "framework/data_model/references/value_provider.h"
#include "framework/scene_flow/graph/world_graph_selector.h"
#include "framework/scene_flow/scene_manager_module.h"
#include "framework/scene_flow/scene_workflow.h"

namespace framework {

/// The level manager: it walks a level graph, keeps one level and its environment loaded, counts progress and raises
/// the level events. The game reaches it through the static `Try` operations.
class WorldGraphManager : public SceneManagerModuleBase {
public:
    using SceneWorkflow = framework::SceneWorkflow;
    using HandleEventCallback = HandleEvent::Entry;
    using HandleAndSceneEventCallback = HandleAndSceneEvent::Entry;

    /// Where progress is kept. Bound to saved model properties, it lasts from run to run.
    struct References {
        static void Describe(TypeBuilder<References>& type);

        /// The level to load at the next start.
        ValueProvider<std::string> NextLevelGUID;
        ValueProvider<int> CompletedLevelsCount;
        /// The count of completed levels as it was when the level loaded.
        ValueProvider<int> CurrentLevelNumber;
    };

    static inline RunScoped<SceneWorkflow> Level;
    static inline RunScoped<SceneWorkflow> Environment;
    /// Before and after progress advances.
    static inline RunScoped<HandleAndSceneEvent> BeforeLevelCompletion;
    static inline RunScoped<HandleAndSceneEvent> AfterLevelCompletion;
    static inline RunScoped<HandleAndSceneEvent> BeforeLevelReload;

    static void Describe(TypeBuilder<WorldGraphManager>& type);

    /// Null before the first level, and between an unload and the next scene's arrival.
    static WorldGraphManager* CurrentManager() { return _currentManager->Get(); }
    /// A `Failure` instead of null.
    static WorldGraphManager& CurrentManagerWithException();

    static void TryReloadLevel() { CurrentManagerWithException().ReloadLevel(); }
    static void TryLoadNextLevel() { CurrentManagerWithException().LoadNextLevel(); }
    static void TryCompleteLevel() { CurrentManagerWithException().CompleteLevel(); }
    static void TryLoadPreviousLevel() { CurrentManagerWithException().LoadPreviousLevel(); }

    void Init() override;
    void BeforeStartScenesLoad(std::span<const std::string> initiallyLoadedScenesPaths) override;
    void AfterAllStartScenesLoaded() override;
    void Destruct() override {}

    /// Starts loading, over the next few frames; false while another load runs. If the level cannot be loaded, that is
    /// logged and this manager is the current one again, so that the level before or after it can be asked for.
    bool LoadLevel(SceneHandle& handle);
    /// Advances progress, and loads nothing.
    void CompleteLevel();
    void ReloadLevel();
    void LoadNextLevel();
    void LoadPreviousLevel();

    /// Null when there is none.
    SceneHandle* TryGetNextLevel() const {
        return CurrentResolver().ResolveNext(Level->Handle()).connectedHandle.Get();
    }
    SceneHandle* TryGetPreviousLevel() const {
        return CurrentResolver().ResolvePrevious(Level->Handle()).connectedHandle.Get();
    }

    const WorldGraphSelector& GraphSelector() const;
    const LinearResolver& CurrentResolver() const { return GraphSelector().CurrentContext().resolver; }
    WorldGraph& CurrentGraph() const { return *GraphSelector().CurrentContext().graph; }
    WorldGraph* DefaultGraph() const { return _worldGraph.Get(); }
    References& Data() { return _references; }
    std::vector<WorldGraph*> GetUsedGraphs() const;

private:
    Routine Load(Ref<SceneHandle> handle);
    Routine Replace(Ref<SceneHandle> handle);
    Routine LoadInto(SceneWorkflow* workflow, Ref<SceneHandle> handle,
                     void (WorldGraphManager::*onLoad)(Scene&, LoadMode));
    void OnEnvironmentLoaded(Scene& scene, LoadMode mode);
    void OnLevelLoaded(Scene& scene, LoadMode mode);
    void LoadOrLog(SceneHandle* level, std::string_view notFound);

    static inline RunScoped<Ref<WorldGraphManager>> _currentManager;
    static inline RunScoped<bool> _loadingOperation;

    Ref<WorldGraph> _worldGraph;
    std::unique_ptr<WorldGraphSelector> _customGraphSelector;
    bool _loadFromSave = false;
    References _references;
    Ref<SceneHandle> _entryLevel;
    DefaultWorldGraphSelector _defaultSelector;
};

}  // namespace framework
