#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A function of one number, given by keys and joined by cubic Hermite pieces. Without keys it is 0 everywhere.
class Curve {
public:
    /// Tangents are slopes: value per unit of time. An infinite one makes a step, which holds the earlier key's value.
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// What the curve does before its first key or after its last.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    /// Keys may come in any order; those of equal time keep theirs, and make a jump.
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Level at both ends.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);
    /// Keyed over 0..1.
    static Curve Constant(float value) { return Constant(0, 1, value); }

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Key>& Keys() const { return _keys; }
    void AddKey(const Key& key);
    bool IsEmpty() const { return _keys.empty(); }
    /// The times of the first and the last key; 0 without keys.
    float StartTime() const { return IsEmpty() ? 0 : _keys.front().time; }
    float EndTime() const { return IsEmpty() ? 0 : _keys.back().time; }

    Wrap WrapBefore() const { return _before; }
    Wrap WrapAfter() const { return _after; }
    void SetWrap(Wrap before, Wrap after);

    bool operator==(const Curve&) const = default;

private:
    float WrapTime(float time) const;

    std::vector<Key> _keys;
    Wrap _before = Wrap::Clamp;
    Wrap _after = Wrap::Clamp;
};

}  // namespace engine
