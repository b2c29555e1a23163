#pragma once

#include <vector>

#include "engine/base/math/vector.h"

namespace engine {

/// How a value travels from the key before to the key that names the easing.
enum class KeyEase {
    /// One flowing curve through the keys, which never overshoots a key.
    Smooth,
    Linear,
    /// Starts slowly and arrives at speed, like a blow.
    In,
    /// Starts at speed and settles, like a recoil.
    Out,
    InOut,
    /// Starts at speed, swings past the key and comes back.
    Overshoot,
    /// Keeps the earlier value, then jumps.
    Step,
};

/// Three numbers keyed over time: the angles, the shift or the scale of one bone.
class KeyChannel {
public:
    /// Keys are added in order of time. A key at the time of the last one replaces it.
    void Add(float time, const Vec3& value, KeyEase ease);
    /// Call once, after the last key. A looping channel flows from its last key into its first, `length` later.
    void Finish(float length, bool loop);

    bool IsEmpty() const { return _keys.empty(); }
    /// The channel must have a key. Before the first key and after the last the value holds.
    Vec3 Evaluate(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value;
        KeyEase ease = KeyEase::Smooth;
        Vec3 slope;
    };

    static Vec3 SlopeBetween(const Key& before, const Key& key, const Key& after);
    void CloseLoop(float length);

    std::vector<Key> _keys;
};

}  // namespace engine
