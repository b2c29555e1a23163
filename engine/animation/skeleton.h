#pragma once

#include <vector>

#include "engine/animation/clips/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How far one bone is from its rest pose.
struct BoneOffset {
    Quat turn;
    Vec3 move;
    Vec3 scale{1};
};

/// One offset for each bone of a `Skeleton`.
using SkeletonPose = std::vector<BoneOffset>;

/// Moves `pose` towards `other` by `weight`. Bones that `other` lacks count as at rest.
void BlendPose(SkeletonPose& pose, const SkeletonPose& other, float weight);

/// A clip fitted to one skeleton.
struct BoundClip {
    Ref<const AnimationClip> clip;
    bool mirrored = false;
    /// The skeleton's bone for each track, or -1 where it has none.
    std::vector<int> bones;
};

/// The objects that one animator moves, with their rest poses: the local pose that each had when a clip first named it.
/// Only the parts of a pose that some clip keys are ever written, so code may drive the others.
class Skeleton {
public:
    /// The object that a clip's name or path means, or null. The first name is looked for at any depth; "." is `root`.
    static SceneObject* Find(SceneObject& root, std::string_view path);

    /// Learns the bones of `clip`, which may be null.
    BoundClip Bind(SceneObject& root, const AnimationClip* clip, bool mirrored);

    /// `cycles` counts clip lengths: a looping clip wraps and any other holds its end. Bones that it leaves are at
    /// rest.
    void Evaluate(const BoundClip& bound, double cycles, SkeletonPose& pose) const;
    /// Bones that `pose` lacks go to rest.
    void Apply(const SkeletonPose& pose) const;

private:
    struct Bone {
        Ref<SceneObject> object;
        Pose rest;
        Vec3 restScale;
        bool turns = false;
        bool moves = false;
        bool scales = false;
    };

    int Learn(SceneObject& object, const BoneTrack& track);

    std::vector<Bone> _bones;
};

}  // namespace engine
