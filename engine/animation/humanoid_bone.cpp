#include "engine/animation/humanoid_bone.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, kHumanoidBoneCount> kNames{"Hips",
                                                                  "Spine",
                                                                  "Chest",
                                                                  "UpperChest",
                                                                  "Neck",
                                                                  "Head",
                                                                  "Jaw",
                                                                  "LeftEye",
                                                                  "RightEye",
                                                                  "LeftUpperLeg",
                                                                  "LeftLowerLeg",
                                                                  "LeftFoot",
                                                                  "LeftToes",
                                                                  "RightUpperLeg",
                                                                  "RightLowerLeg",
                                                                  "RightFoot",
                                                                  "RightToes",
                                                                  "LeftShoulder",
                                                                  "LeftUpperArm",
                                                                  "LeftLowerArm",
                                                                  "LeftHand",
                                                                  "RightShoulder",
                                                                  "RightUpperArm",
                                                                  "RightLowerArm",
                                                                  "RightHand",
                                                                  "LeftThumbBase",
                                                                  "LeftThumbMiddle",
                                                                  "LeftThumbTip",
                                                                  "LeftIndexBase",
                                                                  "LeftIndexMiddle",
                                                                  "LeftIndexTip",
                                                                  "LeftMiddleBase",
                                                                  "LeftMiddleMiddle",
                                                                  "LeftMiddleTip",
                                                                  "LeftRingBase",
                                                                  "LeftRingMiddle",
                                                                  "LeftRingTip",
                                                                  "LeftLittleBase",
                                                                  "LeftLittleMiddle",
                                                                  "LeftLittleTip",
                                                                  "RightThumbBase",
                                                                  "RightThumbMiddle",
                                                                  "RightThumbTip",
                                                                  "RightIndexBase",
                                                                  "RightIndexMiddle",
                                                                  "RightIndexTip",
                                                                  "RightMiddleBase",
                                                                  "RightMiddleMiddle",
                                                                  "RightMiddleTip",
                                                                  "RightRingBase",
                                                                  "RightRingMiddle",
                                                                  "RightRingTip",
                                                                  "RightLittleBase",
                                                                  "RightLittleMiddle",
                                                                  "RightLittleTip"};

}  // namespace

std::string_view BoneName(HumanoidBone bone) {
    return kNames.at(static_cast<size_t>(bone));
}

std::optional<HumanoidBone> FindHumanoidBone(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<HumanoidBone>(found - kNames.begin());
}

}  // namespace engine
