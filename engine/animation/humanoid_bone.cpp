/*
 * Translates between humanoid bones and their names through one list of enum names. The enum
 * counts from 0 without gaps, so a name's position is its bone's value.
 */
#include "engine/animation/humanoid_bone.h"

#include <algorithm>

#include "engine/types/enum_names.h"

namespace engine {

std::string_view BoneName(HumanoidBone bone) {
    return EnumName(bone);
}

std::optional<HumanoidBone> FindHumanoidBone(std::string_view name) {
    const auto names = EnumNames<HumanoidBone>().first(kHumanoidBoneCount);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<HumanoidBone>(found - names.begin());
}

}  // namespace engine
