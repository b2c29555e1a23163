#pragma once

#include <map>

#include "engine/base/run_scoped.h"
#include "engine/scene/scene_object.h"
#include "framework/tweening/engines/i_tween_engine.h"

namespace framework {

/// The run's four tween engines, which sit on the persistent object "tween_engine". Game code pushes through a handle.
class TweenEngines {
public:
    class EngineBase;
    class FrameEngine;
    class PhysicsStepEngine;
    class LateFrameEngine;

    /// The start-up hook. It needs the "Tweening" settings.
    static void InitRuntimeEngines();
    /// A `NullFailure` before start-up.
    static ITweenEngine& GetEngine(UpdateType updateType);
    static void StopAllTweens(bool invokeCallbacks);

    /// The new engine serves its update type from now on.
    template <class T>
    static T& CreateEngine(SceneObject& parent, int maxCapacity) {
        T& created = parent.AddComponent<T>();
        created.Init(maxCapacity);
        (*_updateTypeToEngine)[created.updateType()] = created;
        return created;
    }

private:
    static inline RunScoped<std::map<UpdateType, Ref<ITweenEngine>>> _updateTypeToEngine;
};

}  // namespace framework
