/*
 * Interpolates three numbers over time through keys that each say how they are reached. Add
 * collects the keys, Finish then works out a slope for each one and closes loops, and Evaluate
 * blends the two keys around a time. Slopes matter only for Smooth keys; the other easings shape
 * the blend factor alone.
 */
#include "engine/animation/clips/key_channel.h"

#include <algorithm>

namespace engine {
namespace {

float Eased(KeyEase ease, float t) {
    constexpr float kSwing = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - left * left;
        case KeyEase::Smooth:
        case KeyEase::InOut: return t * t * (3 - 2 * t);
        // Runs from 0 to 1 but passes 1 on the way: at t = 0.5 it gives 1 + 0.25 * (1.7 - 1.35),
        // about 1.09.
        case KeyEase::Overshoot: return 1 + left * left * (kSwing - (kSwing + 1) * left);
        case KeyEase::Step: return 0;
        case KeyEase::Linear: break;
    }
    return t;
}

}  // namespace

void KeyChannel::Add(float time, const Vec3& value, KeyEase ease) {
    // Keeps times strictly rising, which the divisions in SlopeBetween rely on.
    if (!_keys.empty() && _keys.back().time == time) _keys.pop_back();
    _keys.push_back({time, value, ease, {}});
}

void KeyChannel::Finish(float length, bool loop) {
    if (_keys.size() < 2) return;
    // The first and last key keep a slope of zero, so an unlooped curve starts and ends at rest.
    for (size_t i = 1; i + 1 < _keys.size(); ++i) _keys[i].slope = SlopeBetween(_keys[i - 1], _keys[i], _keys[i + 1]);
    if (loop) CloseLoop(length);
}

/// The harmonic mean of the slopes on both sides, and flat at a peak: that is what keeps the curve between its keys.
Vec3 KeyChannel::SlopeBetween(const Key& before, const Key& key, const Key& after) {
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 1 and 3 give 1.5, less than their average of 2; slopes of 2 and -1 differ in
        // sign and leave 0.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

void KeyChannel::CloseLoop(float length) {
    // With a length of 1, keys at 0.2 and 0.8 get a copy of the first at 1.2, while keys at 0 and
    // 1 already span the cycle.
    if (_keys.back().time < _keys.front().time + length) {
        _keys.push_back(_keys.front());
        _keys.back().time += length;
    }
    // The two ends are now one moment of the cycle, though their values may lie whole turns apart.
    const size_t last = _keys.size() - 1;
    Key before = _keys[last - 1];
    _keys[last - 1].slope = last > 1 ? SlopeBetween(_keys[last - 2], before, _keys[last]) : Vec3(0);
    before.slope = _keys[last - 1].slope;
    before.time -= length;
    // Shifts the key by the change over one cycle. In a turn from 0 to 360 the key before the
    // start is at -360, so the slope runs on through the seam.
    before.value += _keys.front().value - _keys.back().value;
    _keys.front().slope = _keys.back().slope = SlopeBetween(before, _keys[0], _keys[1]);
    if (_keys.front().time > 0) {
        _keys.front().ease = _keys.back().ease;
        // Covers the time from 0 to the first key: in the example of 0.2 and 0.8, the key from 0.8
        // is repeated at -0.2.
        _keys.insert(_keys.begin(), before);
    }
}

Vec3 KeyChannel::Evaluate(float time) const {
    const auto to = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    if (to == _keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == _keys.end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 value = LerpUnclamped(from.value, to->value, Eased(to->ease, t));
    if (to->ease != KeyEase::Smooth) return value;
    // Adds the slopes to the smooth step, which makes a cubic Hermite curve. From 0 to 1 in one
    // second with both slopes 1, t = 0.25 gives 0.156 + 0.094 = 0.25, a straight line.
    return value + (from.slope * (1 - t) - to->slope * t) * (t * (1 - t) * span);
}

}  // namespace engine
