#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/clips/key_pose.h"
#include "engine/scene/asset.h"

namespace engine {

class SceneObject;

/// Calls a described method without a parameter on each component of the animator's object that has it.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    /// Seconds into the clip.
    float time = 0;
    std::string call;
};

/// How one bone moves through a clip, relative to its rest pose. A channel without keys leaves its part alone.
struct BoneTrack {
    std::string path;
    KeyChannel turn;
    KeyChannel move;
    KeyChannel scale;
};

/// A movement, written as a few key poses. It is relative to the rest pose, so it fits bodies of any size.
class AnimationClip : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// Seconds; always above zero.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    std::span<const BoneTrack> Tracks() const { return _tracks; }
    /// In order of time.
    std::span<const ClipEvent> Events() const { return _events; }
    /// The clip's root motion: a velocity in the space of the animator's object.
    const Vec3& Travel() const { return _travel; }

    /// Poses the hierarchy as the clip has it after `seconds`, without events. The rest pose is remembered by the
    /// first `Animator` on or below `root`; when there is none, `root` gets one.
    void Sample(SceneObject& root, float seconds) const;

private:
    void Prepare();
    void CheckTimes() const;
    void BuildTracks();

    std::vector<KeyPose> _keys;
    std::vector<ClipEvent> _events;
    std::optional<float> _statedLength;
    bool _loop = false;
    Vec3 _travel;

    float _length = 1;
    std::vector<BoneTrack> _tracks;
};

}  // namespace engine
