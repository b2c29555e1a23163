/*
 * Evaluates a curve from keys that the constructor and `AddKey` keep sorted by time, which the
 * binary searches depend on. `Evaluate` first folds the time into the keyed range as the wrap
 * modes ask, then finds the two keys around it and joins them with a cubic.
 */
#include "engine/base/math/curve.h"

#include <algorithm>

#include "engine/base/math/scalar.h"

namespace engine {
namespace {

float Interpolate(const Curve::Key& from, const Curve::Key& to, float time) {
    // Tested before any arithmetic, since an infinite tangent would turn the sums below into
    // infinities or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // Written as a straight line plus what the tangents add, so that straight and level pieces come out exact.
    const float leaving = from.outTangent * span - rise;
    const float arriving = to.inTangent * span - rise;
    // With level tangents, from 0 at time 0 to 10 at time 1, t = 0.25 gives a line of 2.5, and
    // both `leaving` and `arriving` are -10, which adds -0.9375: 1.5625.
    return from.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Keys at the same time would divide by zero, so they get level tangents.
    const float slope = startTime != endTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

float Curve::Evaluate(float time) const {
    if (IsEmpty()) return 0;
    time = WrapTime(time);
    // Finds the first key strictly later than `time`. At a jump the last of the equal keys
    // therefore counts, and the span passed to `Interpolate` is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;
    return Interpolate(next[-1], *next, time);
}

void Curve::AddKey(const Key& key) {
    // Goes in after keys of equal time, the order that the constructor's stable sort gives too.
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key);
}

void Curve::SetWrap(Wrap before, Wrap after) {
    _before = before;
    _after = after;
}

float Curve::WrapTime(float time) const {
    const float start = StartTime();
    const float end = EndTime();
    // The end itself counts as inside, so a looping curve still gives its last key's value there.
    const Wrap wrap = time < start ? _before : time > end ? _after : Wrap::Clamp;
    if (wrap == Wrap::Loop) return start + Repeat(time - start, end - start);
    if (wrap == Wrap::PingPong) return start + PingPong(time - start, end - start);
    return time;
}

}  // namespace engine
