#pragma once

#include <vector>

#include "framework/core/pools/assets/pool_object.h"
#include "framework/core/services/project_settings_asset.h"

namespace framework {

/// A group of pool assets.
class PoolObjectsContainer : public Asset {
public:
    static void Describe(TypeBuilder<PoolObjectsContainer>& type);

    /// Starts each in order. A missing entry, or one that fails, ends the walk.
    void Init();

private:
    std::vector<Ref<PoolObject<>>> _poolObjects;
};

/// The shared pools that exist for the whole run.
class PoolingProjectSettings : public ProjectSettingsAsset<PoolingProjectSettings> {
public:
    static constexpr ProjectSettingsAttribute kSection{"Pooling"};
    static void Describe(TypeBuilder<PoolingProjectSettings>& type);

    /// The start-up hook before the first scene: starts each container in order, until one is missing or fails.
    static void Init();

private:
    std::vector<Ref<PoolObjectsContainer>> _containers;
};

}  // namespace framework
