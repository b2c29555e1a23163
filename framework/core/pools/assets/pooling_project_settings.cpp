/*
 * Builds the shared pools before the first scene, going from the settings to their containers and
 * from each container to its pool assets. The static Init gets the settings through Require, so a
 * run without that asset fails here and not at the first use of a pool. Pools started before a
 * failure stay started.
 */
#include "framework/core/pools/assets/pooling_project_settings.h"

#include "engine/scene/startup_hook.h"

namespace framework {
namespace {

const RegisterTypes<PoolObjectsContainer, PoolingProjectSettings> kTypes;
const StartupHook kStartPools{LoadPhase::BeforeFirstScene, &PoolingProjectSettings::Init};

}  // namespace

void PoolObjectsContainer::Describe(TypeBuilder<PoolObjectsContainer>& type) {
    type.Field("_poolObjects", &PoolObjectsContainer::_poolObjects);
}

void PoolObjectsContainer::Init() {
    for (size_t i = 0; i < _poolObjects.size(); ++i) {
        if (!_poolObjects[i])
            throw NullFailure("PoolObject at index {0} of {1} is null! Check your project settings.", i, Name());
        // An asset that is listed twice is initialised twice, and its second pool replaces the
        // first.
        _poolObjects[i]->Init();
    }
}

void PoolingProjectSettings::Describe(TypeBuilder<PoolingProjectSettings>& type) {
    type.Field("_containers", &PoolingProjectSettings::_containers);
}

void PoolingProjectSettings::Init() {
    const auto& containers = Require()._containers;
    for (size_t i = 0; i < containers.size(); ++i) {
        if (!containers[i])
            throw NullFailure("PoolObjectsContainer at index {0} is null! Check your project settings.", i);
        containers[i]->Init();
    }
}

}  // namespace framework
