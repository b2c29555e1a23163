/*
 * Describes what all assets have in common and makes new ones from their type at run time.
 */
#include "engine/scene/asset.h"

#include "engine/base/log.h"

namespace engine {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Base<Object>();
    type.Field("name", &Asset::_name);
}

Asset& CreateAsset(const TypeInfo& type) {
    // Checked before anything is created, since the cast below checks nothing.
    if (!type.IsA(TypeOf<Asset>())) throw CastFailure("{} is not an asset", type.name);
    auto& asset = static_cast<Asset&>(ObjectStore::Current().Create(type));
    Guarded([&] { asset.OnEnable(); });
    return asset;
}

}  // namespace engine
