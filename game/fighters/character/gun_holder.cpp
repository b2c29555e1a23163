/*
 * Gathers the gun holders below an object into a map keyed by the bone each is set to.
 */
#include "game/fighters/character/gun_holder.h"

#include "engine/base/log.h"

namespace game {
namespace {
const RegisterTypes<GunHolder> kTypes;
}

void GunHolder::Describe(TypeBuilder<GunHolder>& type) {
    type.Field("_bone", &GunHolder::_bone);
}

OrderedMap<HumanoidBone, Ref<GunHolder>> GunHolder::CollectHolders(const SceneObject& root) {
    OrderedMap<HumanoidBone, Ref<GunHolder>> holders;
    for (GunHolder* holder : root.GetComponentsInChildren<GunHolder>()) {
        // `TryAdd` keeps the entry already there, so the order of the search decides which of two
        // holders wins.
        if (!holders.TryAdd(holder->_bone, holder))
            Log::Error("There are multiple Gun holder's for {} bone", BoneName(holder->_bone));
    }
    return holders;
}

}  // namespace game
