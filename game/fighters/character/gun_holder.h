#pragma once

#include "engine/animation/humanoid_bone.h"
#include "engine/base/collections/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace game {

/// Marks where a gun, or a part of one, is mounted on a bone of the player's hand.
class GunHolder : public Component {
public:
    static void Describe(TypeBuilder<GunHolder>& type);

    /// The holders on the active objects from `root` down. A second one for a bone is logged as an error and left out.
    static OrderedMap<HumanoidBone, Ref<GunHolder>> CollectHolders(const SceneObject& root);

    operator SceneObject&() const { return Node(); }

private:
    HumanoidBone _bone = HumanoidBone::Hips;
};

}  // namespace game
