/*
 * Completes the shorthand of written keys, so that later steps need not know about copy, mirror or
 * rest. ExpandKeys goes through the keys in order, filling each from earlier ones that are already
 * complete, and fills in the rest poses in a second pass. Gaps are filled and nothing is
 * overwritten, so a key's own values win over copied ones, and those over mirrored ones.
 */
#include "engine/animation/clips/key_pose.h"

namespace engine {
namespace {

/// Gives `key` the parts of `other` that it lacks.
void Complete(BoneKey& key, const BoneKey& other) {
    if (!key.turn) key.turn = other.turn;
    if (!key.move) key.move = other.move;
    if (!key.scale) key.scale = other.scale;
}

// Scale has no side, so it stays as it is.
BoneKey Mirrored(BoneKey key) {
    if (key.turn) key.turn = MirroredTurn(*key.turn);
    if (key.move) key.move = MirroredMove(*key.move);
    return key;
}

// Only parts that are present are set to rest; an absent part stays absent, so it gains no key.
BoneKey AtRest(BoneKey key) {
    if (key.turn) key.turn = Vec3(0);
    if (key.move) key.move = Vec3(0);
    if (key.scale) key.scale = Vec3(1);
    return key;
}

const BoneKeys& EarlierPose(const std::vector<KeyPose>& keys, int index, size_t user) {
    // The key itself is refused along with later ones: key 2 may name 0 or 1. This rules out
    // cycles, and means that the pose being read is never the map that the caller is filling.
    if (index < 0 || static_cast<size_t>(index) >= user) {
        throw RangeFailure("Key {} starts from key {}, which is not an earlier one", user, index);
    }
    return keys[static_cast<size_t>(index)].pose;
}

void TakeEarlierPoses(std::vector<KeyPose>& keys, size_t index) {
    KeyPose& key = keys[index];
    if (key.copy) {
        for (const auto& [path, bone] : EarlierPose(keys, *key.copy, index)) Complete(key.pose[path], bone);
    }
    if (key.mirror) {
        for (const auto& [path, bone] : EarlierPose(keys, *key.mirror, index)) {
            Complete(key.pose[MirroredPath(path)], Mirrored(bone));
        }
    }
}

}  // namespace

void BoneKey::Describe(TypeBuilder<BoneKey>& type) {
    type.Field("turn", &BoneKey::turn).Field("move", &BoneKey::move).Field("scale", &BoneKey::scale);
    type.Shorthand("turn");
}

void KeyPose::Describe(TypeBuilder<KeyPose>& type) {
    type.Field("time", &KeyPose::time).Field("ease", &KeyPose::ease).Field("pose", &KeyPose::pose);
    type.Field("copy", &KeyPose::copy).Field("mirror", &KeyPose::mirror).Field("rest", &KeyPose::rest);
}

std::string MirroredPath(std::string_view path) {
    constexpr std::string_view kLeftWord = "Left";
    constexpr std::string_view kRightWord = "Right";
    std::string mirrored;
    // One pass from the front, so a word that was just exchanged is not exchanged back:
    // "LeftArm/LeftHand" becomes "RightArm/RightHand". The words match anywhere in the path, with
    // this exact case.
    while (!path.empty()) {
        const bool left = path.starts_with(kLeftWord);
        if (left || path.starts_with(kRightWord)) {
            mirrored += left ? kRightWord : kLeftWord;
            path.remove_prefix((left ? kLeftWord : kRightWord).size());
        } else {
            mirrored += path.front();
            path.remove_prefix(1);
        }
    }
    return mirrored;
}

std::vector<KeyPose> ExpandKeys(std::vector<KeyPose> keys) {
    BoneKeys moved;
    for (size_t index = 0; index < keys.size(); ++index) {
        TakeEarlierPoses(keys, index);
        // Collects which parts of which bones the clip moves at all; only their presence matters,
        // not the values. It must be complete before the second loop, since a rest key also rests
        // bones that are first named after it.
        for (const auto& [path, bone] : keys[index].pose) Complete(moved[path], bone);
    }
    // The index was checked by EarlierPose in the first loop. The key it names has had its own
    // turn in the second, so rest passes down a chain of copies.
    const auto isAtRest = [&](const std::optional<int>& index) { return index && keys[size_t(*index)].rest; };
    for (KeyPose& key : keys) {
        key.rest = key.rest || isAtRest(key.copy) || isAtRest(key.mirror);
        if (!key.rest) continue;
        for (const auto& [path, bone] : moved) Complete(key.pose[path], AtRest(bone));
    }
    return keys;
}

}  // namespace engine
