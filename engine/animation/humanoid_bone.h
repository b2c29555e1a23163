#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The bones of a humanoid skeleton, numbered from 0 with every parent before its children. A rig has any subset of
/// them: an object below an `Animator` that is named like one of these is that bone.
enum class HumanoidBone {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    Jaw,
    LeftEye,
    RightEye,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftThumbBase,
    LeftThumbMiddle,
    LeftThumbTip,
    LeftIndexBase,
    LeftIndexMiddle,
    LeftIndexTip,
    LeftMiddleBase,
    LeftMiddleMiddle,
    LeftMiddleTip,
    LeftRingBase,
    LeftRingMiddle,
    LeftRingTip,
    LeftLittleBase,
    LeftLittleMiddle,
    LeftLittleTip,
    RightThumbBase,
    RightThumbMiddle,
    RightThumbTip,
    RightIndexBase,
    RightIndexMiddle,
    RightIndexTip,
    RightMiddleBase,
    RightMiddleMiddle,
    RightMiddleTip,
    RightRingBase,
    RightRingMiddle,
    RightRingTip,
    RightLittleBase,
    RightLittleMiddle,
    RightLittleTip,
};

inline constexpr int kHumanoidBoneCount = static_cast<int>(HumanoidBone::RightLittleTip) + 1;

/// The bone's name as it is written above and in content.
std::string_view BoneName(HumanoidBone bone);
std::optional<HumanoidBone> FindHumanoidBone(std::string_view name);

}  // namespace engine
