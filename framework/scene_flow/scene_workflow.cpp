/*
 * Tracks one scene role through loading and unloading. Both load steps record the new state before
 * raising their event, so listeners already see it, while unloading raises its event first, with
 * handle and scene still held.
 */
#include "framework/scene_flow/scene_workflow.h"

#include "framework/scene_flow/scene_manager.h"

namespace framework {

void SceneWorkflow::InvokeBeforeLoad(WorldGraphManager& manager, SceneHandle& handle) {
    _handle = handle;
    _loading = true;
    _scene = nullptr;
    BeforeLoad.Raise(manager, &handle);
}

void SceneWorkflow::InvokeAfterLoad(WorldGraphManager& manager, engine::Scene& scene) {
    _loading = false;
    _scene = scene;
    AfterLoad.Raise(manager, Handle(), &scene);
}

bool SceneWorkflow::TrySetActive() const {
    if (!Loaded()) return false;
    SceneManager::SetActiveScene(*_scene, Handle());
    return true;
}

Routine SceneWorkflow::Unload(WorldGraphManager& manager) {
    // A role without a scene, as after a failed load, raises nothing but still drops its handle.
    if (_scene) {
        BeforeUnload.Raise(manager, Handle());
        co_await SceneManager::UnloadSceneAsync(_scene);
    }
    _handle = nullptr;
    _scene = nullptr;
}

}  // namespace framework
