#pragma once

#include "engine/scene/asset.h"
#include "framework/core/services/sub_systems_initializer.h"

namespace framework {

/// A service that lives for the run, once it is listed in the "SubSystems" settings. Each step comes once.
class SubSystem : public Asset {
public:
    static void Describe(TypeBuilder<SubSystem>&) {}

    /// Before the first scene. No other start-up hook of that phase is sure to have run.
    virtual void Init() = 0;
    /// After the first scene has loaded.
    virtual void SetupRefrences(SubSystemsInitializer::IUpdater& /*updater*/) {}
    /// At the end of the run.
    virtual void Destory() = 0;

    virtual bool AllowMultiple() const { return false; }
};

}  // namespace framework
