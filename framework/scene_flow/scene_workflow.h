#pragma once

#include "engine/base/callback_list.h"
#include "engine/scene/scene.h"
#include "framework/scene_flow/graph/scene_handle.h"

namespace framework {

class WorldGraphManager;

/// The level events. A handle or a scene is null where there is none, as when a level is completed that did not load.
using HandleEvent = CallbackList<WorldGraphManager&, SceneHandle*>;
using HandleAndSceneEvent = CallbackList<WorldGraphManager&, SceneHandle*, Scene*>;

/// The load state of one scene role: the level, or its environment.
class SceneWorkflow {
public:
    /// When the scene it holds begins to unload, the first step on the way to another.
    HandleEvent BeforeUnload;
    HandleEvent BeforeLoad;
    HandleAndSceneEvent AfterLoad;

    /// From `BeforeLoad` until `AfterLoad`, or until the load has failed.
    bool Loading() const { return _loading; }
    bool Loaded() const { return _handle && _scene && !_loading; }
    engine::Scene* Scene() const { return _scene.Get(); }
    SceneHandle* Handle() const { return _handle.Get(); }

    void InvokeBeforeLoad(WorldGraphManager& manager, SceneHandle& handle);
    void InvokeAfterLoad(WorldGraphManager& manager, engine::Scene& scene);
    /// Makes the scene the active one; false unless it is loaded.
    bool TrySetActive() const;

private:
    friend class WorldGraphManager;

    Routine Unload(WorldGraphManager& manager);

    bool _loading = false;
    Ref<engine::Scene> _scene;
    Ref<SceneHandle> _handle;
};

}  // namespace framework
