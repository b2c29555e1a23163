/*
 * Turns clips into poses and writes them to objects. Binding a clip adds the objects it names to
 * the bone list and notes one bone index for each track; evaluation fills a pose in the order of
 * that list, and applying combines each offset with the rest pose. Bones are only appended, so
 * indices held by earlier clips stay right.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/animation/humanoid_bone.h"
#include "engine/base/log.h"

namespace engine {
namespace {

BoneOffset OffsetAt(const BoneTrack& track, float time, bool mirrored) {
    BoneOffset offset;
    if (!track.turn.IsEmpty()) {
        const Vec3 angles = track.turn.Evaluate(time);
        offset.turn = FromEuler(mirrored ? MirroredTurn(angles) : angles);
    }
    if (!track.move.IsEmpty()) {
        const Vec3 move = track.move.Evaluate(time);
        offset.move = mirrored ? MirroredMove(move) : move;
    }
    if (!track.scale.IsEmpty()) offset.scale = track.scale.Evaluate(time);
    return offset;
}

// A pose made before a later clip added bones is shorter than the bone list.
BoneOffset OffsetOrRest(const SkeletonPose& pose, size_t bone) {
    return bone < pose.size() ? pose[bone] : BoneOffset{};
}

}  // namespace

void BlendPose(SkeletonPose& pose, const SkeletonPose& other, float weight) {
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const BoneOffset to = OffsetOrRest(other, bone);
        BoneOffset& offset = pose[bone];
        offset = {Lerp(offset.turn, to.turn, weight), Lerp(offset.move, to.move, weight),
                  Lerp(offset.scale, to.scale, weight)};
    }
}

SceneObject* Skeleton::Find(SceneObject& root, std::string_view path) {
    return path.starts_with('.') ? root.Find(path) : root.Find(fmt::format("**/{}", path));
}

BoundClip Skeleton::Bind(SceneObject& root, const AnimationClip* clip, bool mirrored) {
    BoundClip bound{clip, mirrored, {}};
    if (!clip) return bound;
    for (const BoneTrack& track : clip->Tracks()) {
        const std::string path = mirrored ? MirroredPath(track.path) : track.path;
        SceneObject* object = Find(root, path);
        // A track without an object still gets an entry, because `Evaluate` pairs bones with
        // tracks by position.
        bound.bones.push_back(object ? Learn(*object, track) : -1);
        // A rig need not have every humanoid bone, but any other name that leads nowhere is a slip.
        if (!object && !FindHumanoidBone(path)) {
            Log::Warning("The clip {} moves '{}', which {} does not have", clip->Name(), path, root.Path());
        }
    }
    return bound;
}

// The rest pose is read only when the object is first seen. By a later bind the object may already
// be animated, and reading it again would make that pose the rest.
int Skeleton::Learn(SceneObject& object, const BoneTrack& track) {
    auto bone = std::ranges::find_if(_bones, [&](const Bone& known) { return known.object == &object; });
    if (bone == _bones.end()) {
        bone = _bones.insert(bone, {object, {object.LocalPosition(), object.LocalRotation()}, object.LocalScale()});
    }
    // The flags add up over all clips, so a part that one clip keys goes back to rest while a clip
    // without it plays.
    bone->turns |= !track.turn.IsEmpty();
    bone->moves |= !track.move.IsEmpty();
    bone->scales |= !track.scale.IsEmpty();
    return static_cast<int>(bone - _bones.begin());
}

void Skeleton::Evaluate(const BoundClip& bound, double cycles, SkeletonPose& pose) const {
    pose.assign(_bones.size(), BoneOffset{});
    const AnimationClip* clip = bound.clip.Get();
    if (!clip) return;
    // For a clip of 2 seconds at 2.25 cycles, a loop is read at 0.5 seconds; a clip that does not
    // loop is read at 4.5, beyond its end.
    const float time = static_cast<float>(clip->Loops() ? cycles - std::floor(cycles) : cycles) * clip->Length();
    for (size_t track = 0; track < bound.bones.size(); ++track) {
        const int bone = bound.bones[track];
        if (bone >= 0) pose[static_cast<size_t>(bone)] = OffsetAt(clip->Tracks()[track], time, bound.mirrored);
    }
}

void Skeleton::Apply(const SkeletonPose& pose) const {
    for (size_t index = 0; index < _bones.size(); ++index) {
        const Bone& bone = _bones[index];
        SceneObject* object = bone.object.Get();
        if (!object) continue;
        const BoneOffset offset = OffsetOrRest(pose, index);
        // The turn is applied in the bone's own rest frame, while the move is added along the
        // parent's axes.
        if (bone.turns) object->SetLocalRotation(bone.rest.rotation * offset.turn);
        if (bone.moves) object->SetLocalPosition(bone.rest.position + offset.move);
        if (bone.scales) object->SetLocalScale(bone.restScale * offset.scale);
    }
}

}  // namespace engine
