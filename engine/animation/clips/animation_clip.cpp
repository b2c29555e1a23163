/*
 * Turns a clip as written, a list of whole-body key poses, into one track per bone that can be
 * evaluated at any time. Prepare runs after loading and settles the length first, because the
 * checks and the closing of loops depend on it. Playback then reads the finished tracks, not the
 * keys.
 */
#include "engine/animation/clips/animation_clip.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {
namespace {

const RegisterTypes<AnimationClip> kTypes;

}  // namespace

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("keys", &AnimationClip::_keys).Field("events", &AnimationClip::_events);
    type.Field("length", &AnimationClip::_statedLength).Field("loop", &AnimationClip::_loop);
    type.Field("travel", &AnimationClip::_travel);
    type.AfterLoad(&AnimationClip::Prepare);
}

void AnimationClip::Prepare() {
    const float lastKeyTime = _keys.empty() ? 0 : _keys.back().time;
    // A stated length wins. Otherwise keys that end at 1.2 make a clip of 1.2 seconds, and a clip
    // with no key after 0 lasts 1 second, so that the length can be divided by.
    _length = _statedLength.value_or(lastKeyTime > 0 ? lastKeyTime : 1);
    CheckTimes();
    // Stable, so events at the same time keep the order in which they were written.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
    BuildTracks();
}

void AnimationClip::CheckTimes() const {
    if (!(_length > 0 && std::isfinite(_length))) throw RangeFailure("A clip's length must be above zero");
    float earliest = 0;
    for (const KeyPose& key : _keys) {
        // Written as a negated test so that NaN fails as well. Equal times pass, and the later key
        // then replaces the earlier one in each channel that both set.
        if (!(key.time >= earliest && key.time <= _length)) {
            throw RangeFailure("The key at {} is out of order, or beyond the clip's length of {}", key.time, _length);
        }
        earliest = key.time;
    }
    for (const ClipEvent& event : _events) {
        if (!(event.time >= 0 && event.time <= _length)) {
            throw RangeFailure("The event {} lies outside the clip's length of {}", event.call, _length);
        }
    }
}

void AnimationClip::BuildTracks() {
    std::map<std::string, BoneTrack> tracks;
    for (const KeyPose& key : ExpandKeys(_keys)) {
        for (const auto& [path, bone] : key.pose) {
            BoneTrack& track = tracks[path];
            // A part that the key does not mention gets no key here, so its channel runs straight
            // on to the next key that does.
            if (bone.turn) track.turn.Add(key.time, *bone.turn, key.ease);
            if (bone.move) track.move.Add(key.time, *bone.move, key.ease);
            if (bone.scale) track.scale.Add(key.time, *bone.scale, key.ease);
        }
    }
    _tracks.clear();
    for (auto& [path, track] : tracks) {
        track.path = path;
        for (KeyChannel* channel : {&track.turn, &track.move, &track.scale}) channel->Finish(_length, _loop);
        _tracks.push_back(std::move(track));
    }
}

void AnimationClip::Sample(SceneObject& root, float seconds) const {
    // Inactive objects are searched too, so that an animator on one is reused with the rest pose
    // it holds, instead of adding a second.
    Animator* animator = root.GetComponentInChildren<Animator>(Search::IncludeInactive);
    (animator ? *animator : root.AddComponent<Animator>()).Sample(*this, seconds);
}

}  // namespace engine
