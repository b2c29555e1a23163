#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

/// Keeps the parents of pooled elements under the persistent object "pools_v2".
class PoolParentProvider {
public:
    /// A new object on each call, named after the item plus "_pool".
    static SceneObject& GetParent(std::string_view poolItemName);
    static void RegisterParent(SceneObject& parent);
};

}  // namespace framework
