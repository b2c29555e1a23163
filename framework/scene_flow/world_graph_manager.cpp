/*
 * Changes levels in one routine: LoadLevel checks a flag and starts Load, which sets it and runs
 * Replace, which unloads the old level and environment and then brings in the new ones through
 * LoadInto. Each arriving scene comes back through a callback that makes this manager current and
 * raises AfterLoad. Reload, next, previous and the saved start level all end in LoadLevel. The
 * flag and the level state are static, hence shared by all managers, while the graph, the selector
 * and the progress references are held per instance.
 */
#include "framework/scene_flow/world_graph_manager.h"

#include "framework/scene_flow/scene_manager.h"
#include "framework/scene_flow/world_graph_project_settings.h"

namespace framework {
namespace {

const RegisterTypes<WorldGraphManager> kTypes;

bool UseGraphs() {
    return WorldGraphProjectSettings::Require().UseGraphs();
}

}  // namespace

void WorldGraphManager::References::Describe(TypeBuilder<References>& type) {
    type.Field("NextLevelGUID", &References::NextLevelGUID);
    type.Field("CompletedLevelsCount", &References::CompletedLevelsCount);
    type.Field("CurrentLevelNumber", &References::CurrentLevelNumber);
}

void WorldGraphManager::Describe(TypeBuilder<WorldGraphManager>& type) {
    type.Field("_worldGraph", &WorldGraphManager::_worldGraph);
    type.Field("_customGraphSelector", &WorldGraphManager::_customGraphSelector);
    type.Field("_loadFromSave", &WorldGraphManager::_loadFromSave);
    type.Field("_references", &WorldGraphManager::_references);
}

WorldGraphManager& WorldGraphManager::CurrentManagerWithException() {
    if (WorldGraphManager* manager = CurrentManager()) return *manager;
    throw Failure(
        "No WorldGraphManager instance is active. Managers should be defined in project settings. Alos current manager "
        "may be null in between scenes loading/unloading operations");
}

void WorldGraphManager::Init() {
    if (!UseGraphs()) return;
    // A custom selector can do without a graph of the manager's own; the default one is refused
    // without it.
    if (!_customGraphSelector && !_worldGraph) throw Failure("Graph not assigned!.");
    // Must make the same choice as GraphSelector(), or later queries would reach a selector that
    // was never initialised.
    WorldGraphSelector& selector = _customGraphSelector ? *_customGraphSelector : _defaultSelector;
    selector.Init(*this);
}

const WorldGraphSelector& WorldGraphManager::GraphSelector() const {
    if (_customGraphSelector) return *_customGraphSelector;
    return _defaultSelector;
}

std::vector<WorldGraph*> WorldGraphManager::GetUsedGraphs() const {
    std::vector<WorldGraph*> graphs = GraphSelector().GetAdditionalGraphs();
    // The manager's own graph goes ahead of the selector's additional ones, and is left out when
    // null.
    if (_worldGraph) graphs.insert(graphs.begin(), _worldGraph.Get());
    return graphs;
}

void WorldGraphManager::BeforeStartScenesLoad(std::span<const std::string> initiallyLoadedScenesPaths) {
    if (!UseGraphs()) return;
    for (const std::string& path : initiallyLoadedScenesPaths) {
        // The first path that resolves wins. With a boot scene outside the graph followed by a
        // level in it, the level becomes the entry; if no path resolves, the entry ends null.
        _entryLevel = CurrentResolver().TryGetHandleFromScenePath(path);
        if (_entryLevel) return SceneManager::Log(fmt::format("Entry level found: \"{}\"", path), *this);
    }
}

void WorldGraphManager::AfterAllStartScenesLoaded() {
    if (!UseGraphs() || !_loadFromSave) return;
    // A saved GUID that resolves to nothing starts no load and leaves the entry level as it was.
    if (const auto saved = CurrentResolver().ResolveGUID(_references.NextLevelGUID.Value())) {
        _entryLevel = saved.connectedHandle;
        LoadLevel(*_entryLevel);
    }
}

bool WorldGraphManager::LoadLevel(SceneHandle& handle) {
    if (*_loadingOperation) {
        SceneManager::Log(fmt::format("Level {} cannot be loaded, due to another loading operation", handle.Path()),
                          *this);
        return false;
    }
    StartRoutine(Load(handle));
    return true;
}

// Holds the flag for the whole of Replace. Exceptions are caught here, so the line that clears the
// flag is reached after a failure too; otherwise every later LoadLevel would be refused.
Routine WorldGraphManager::Load(Ref<SceneHandle> handle) {
    *_loadingOperation = true;
    try {
        co_await Replace(handle);
    } catch (const std::exception& failure) {
        SceneManager::Log(fmt::format("Level {} could not be loaded: {}", handle->Path(), failure.what()), *this,
                          LogType::Error);
        Environment->_loading = Level->_loading = false;
        // Unload has already cleared this handle if the environment was what failed. Next and
        // previous resolve from it, so after a failure on level 3 the next level is the one
        // following 3.
        Level->_handle = handle;
        *_currentManager = this;
    }
    *_loadingOperation = false;
}

Routine WorldGraphManager::Replace(Ref<SceneHandle> handle) {
    co_await Level->Unload(*this);
    co_await Environment->Unload(*this);
    *_currentManager = nullptr;

    // Stored before the load is tried, so this level remains the saved one even if loading it
    // fails.
    _references.NextLevelGUID.SetValue(handle->GUID());
    if (handle->Environment())
        co_await LoadInto(&*Environment, handle->Environment(), &WorldGraphManager::OnEnvironmentLoaded);
    // The level comes after its environment, because OnLevelLoaded looks for a loaded environment
    // to make active.
    co_await LoadInto(&*Level, handle, &WorldGraphManager::OnLevelLoaded);
}

Routine WorldGraphManager::LoadInto(SceneWorkflow* workflow, Ref<SceneHandle> handle,
                                    void (WorldGraphManager::*onLoad)(Scene&, LoadMode)) {
    workflow->InvokeBeforeLoad(*this, *handle);
    const SceneManager::SceneLoadCallback callback(this, onLoad);
    co_await SceneManager::LoadSceneAsync(handle, LoadMode::Additive, callback);
    // Only the callback's InvokeAfterLoad makes the role count as loaded, so a scene that never
    // arrived shows up here.
    if (!workflow->Loaded()) throw Failure("the scene {} is missing or broken", handle->Path());
}

void WorldGraphManager::OnEnvironmentLoaded(Scene& scene, LoadMode) {
    *_currentManager = this;
    Environment->InvokeAfterLoad(*this, scene);
}

void WorldGraphManager::OnLevelLoaded(Scene& scene, LoadMode) {
    *_currentManager = this;
    // Known before any listener can fail, or the scene would never be unloaded.
    Level->_scene = scene;
    // Set before AfterLoad is raised, so listeners read the new number. With 4 levels completed it
    // becomes 4, and stays 4 when completion moves the count to 5, until the next level arrives.
    _references.CurrentLevelNumber.SetValue(_references.CompletedLevelsCount.Value());
    Level->InvokeAfterLoad(*this, scene);
    if (!Environment->TrySetActive()) Level->TrySetActive();
}

void WorldGraphManager::CompleteLevel() {
    BeforeLevelCompletion->Raise(*this, Level->Handle(), Level->Scene());
    const SceneHandle* next = TryGetNextLevel();
    _references.CompletedLevelsCount.SetValue(SaturatingAdd(_references.CompletedLevelsCount.Value(), 1));
    _references.NextLevelGUID.SetValue(next ? next->GUID() : "");
    AfterLevelCompletion->Raise(*this, Level->Handle(), Level->Scene());
}

void WorldGraphManager::ReloadLevel() {
    if (!Level->Loaded()) return;
    BeforeLevelReload->Raise(*this, Level->Handle(), Level->Scene());
    LoadLevel(*Level->Handle());
}

void WorldGraphManager::LoadNextLevel() {
    LoadOrLog(TryGetNextLevel(), "Next level not found");
}

void WorldGraphManager::LoadPreviousLevel() {
    LoadOrLog(TryGetPreviousLevel(), "Previous level not found");
}

void WorldGraphManager::LoadOrLog(SceneHandle* level, std::string_view notFound) {
    if (!level) return SceneManager::Log(notFound, *this);
    LoadLevel(*level);
}

}  // namespace framework
