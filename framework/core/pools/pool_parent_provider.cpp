/*
 * Gives pools their parent objects, gathered under one shared root that is made on first use.
 */
#include "framework/core/pools/pool_parent_provider.h"

#include "engine/base/run_scoped.h"
#include "framework/core/services/persistent_object.h"

namespace framework {
namespace {

SceneObject& BaseParent() {
    static RunScoped<Ref<SceneObject>> baseParent;
    // A destroyed root reads as none too, so the next call makes a new one.
    if (!*baseParent) *baseParent = CreatePersistentObject("pools_v2");
    return **baseParent;
}

}  // namespace

SceneObject& PoolParentProvider::GetParent(std::string_view poolItemName) {
    return SceneObject::Create(std::string(poolItemName) + "_pool", &BaseParent());
}

void PoolParentProvider::RegisterParent(SceneObject& parent) {
    parent.SetParent(&BaseParent());
}

}  // namespace framework
