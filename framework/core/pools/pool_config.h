#pragma once

#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework {

struct PoolConfig {
    /// Room for this many free elements is set aside at once. No element is made before it is asked for.
    int defaultCapacity = 10;
    /// An element released while this many are free is destroyed.
    int maxSize = 10000;
    /// Whether releasing an element that is already free is a failure.
    bool collectionCheck = true;
    /// Whether elements that are an `IPoolElement` get its hooks and learn their pool.
    bool abstractionSupport = true;

    static PoolConfig Default() { return {}; }

    static void Describe(TypeBuilder<PoolConfig>& type) {
        type.Field("defaultCapacity", &PoolConfig::defaultCapacity);
        type.Field("maxSize", &PoolConfig::maxSize);
        type.Field("collectionCheck", &PoolConfig::collectionCheck);
        type.Field("abstractionSupport", &PoolConfig::abstractionSupport);
    }
};

}  // namespace framework
