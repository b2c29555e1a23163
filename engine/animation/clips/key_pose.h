#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/clips/key_channel.h"
#include "engine/types/describe.h"

namespace engine {

/// What a key says about one bone, relative to its rest pose. In content, bare angles stand for `turn`.
struct BoneKey {
    static void Describe(TypeBuilder<BoneKey>& type);

    /// Euler angles about the bone's own axes at rest. They are keyed as numbers, so 0 to 360 is a whole turn.
    std::optional<Vec3> turn;
    /// Added to the local position.
    std::optional<Vec3> move;
    /// Multiplies the local scale.
    std::optional<Vec3> scale;
};

/// Bones by name, or by their path from the animator's object.
using BoneKeys = std::map<std::string, BoneKey>;

/// One pose of a clip as it is written. A bone that it leaves out passes by on its way between the keys that name it.
struct KeyPose {
    static void Describe(TypeBuilder<KeyPose>& type);

    /// Seconds.
    float time = 0;
    /// How the bones arrive at this pose.
    KeyEase ease = KeyEase::Smooth;
    BoneKeys pose;
    /// The index of an earlier key that this one starts from, as it is or with left and right exchanged.
    std::optional<int> copy;
    std::optional<int> mirror;
    /// Whatever else the clip moves is at rest here.
    bool rest = false;
};

/// The path with "Left" and "Right" exchanged.
std::string MirroredPath(std::string_view path);
inline Vec3 MirroredTurn(const Vec3& angles) {
    return {angles.x, -angles.y, -angles.z};
}
inline Vec3 MirroredMove(const Vec3& move) {
    return {-move.x, move.y, move.z};
}

/// The keys with `copy`, `mirror` and `rest` carried out, so that each `pose` is complete.
std::vector<KeyPose> ExpandKeys(std::vector<KeyPose> keys);

}  // namespace engine
