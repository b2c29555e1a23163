#pragma once

#include <span>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/routines/routine.h"
#include "framework/framework.h"

namespace framework {

/// What the scene service starts and shuts down, in this order.
class ISceneManagerModule {
public:
    virtual ~ISceneManagerModule() = default;

    virtual void Init() = 0;
    virtual void BeforeStartScenesLoad(std::span<const std::string> initiallyLoadedScenesPaths) = 0;
    /// A frame after the start scenes were loaded.
    virtual void AfterAllStartScenesLoaded() = 0;
    virtual void Destruct() = 0;
};

/// A module that is an asset.
class SceneManagerModuleBase : public Asset, public ISceneManagerModule {
protected:
    /// Runs a routine on the scene service's persistent object.
    static RoutineHandle StartRoutine(Routine routine);
};

}  // namespace framework
