/*
 * Spreads tweens over segments of limited size and updates one segment each frame, which bounds
 * the work of a frame. Each segment measures the time since its own last update, so its tweens
 * lose none while the others take their turn. `Push` fills existing segments before it adds one,
 * and `OnFrame` removes a segment that it finds empty after its update.
 */
#include "framework/tweening/engines/segmented_engine.h"

#include "engine/base/collections/pooled.h"
#include "engine/base/math/scalar.h"
#include "engine/scene/time.h"
#include "framework/tweening/engines/tweening_project_settings.h"
#include "framework/tweening/tweening_util.h"

namespace framework {

void SegmentedEngine::Segment::Add(const std::shared_ptr<ITween>& tween) {
    // Restarts the clock with the first tween, so that its first delta does not cover time the
    // segment spent empty.
    if (Empty()) _lastUpdatedTime = Time::Now();
    UpdateGuarded(*tween, 0, 0);
    _tweens.push_back(tween);
}

void SegmentedEngine::Segment::Update() {
    // With 4 segments at 60 frames a second, this is about 4/60 of a second.
    const auto delta = static_cast<float>(Time::Now() - _lastUpdatedTime);
    // A callback that stops all tweens empties the list under this walk.
    for (int i = Count() - 1; i >= 0; i = std::min(i, Count()) - 1) {
        // The copy keeps the tween alive while its own callbacks may take it off the list.
        const std::shared_ptr<ITween> tween = _tweens[i];
        // The erase count tells whether this call removed the tween; one that a nested pass
        // already took out is not disposed twice.
        if (!Advance(*tween, delta, delta) && std::erase(_tweens, tween) > 0) tween->Dispose();
    }
    _lastUpdatedTime = Time::Now();
}

void SegmentedEngine::Segment::StopAll(bool invokeCallbacks) {
    // Stop callbacks may add or remove tweens, so the walk goes over a copy.
    PooledList<std::shared_ptr<ITween>> present;
    present.assign(_tweens.begin(), _tweens.end());
    for (const auto& tween : present) tween->Stop(invokeCallbacks);
    // Removes and disposes the stopped tweens at once instead of at the segment's next turn.
    Update();
}

int SegmentedEngine::RunningCount() const {
    int count = 0;
    for (const auto& segment : _segments) count += segment->Count();
    return count;
}

int SegmentedEngine::MaxCount() const {
    return SaturatingMultiply(_segmentSize, _maxCapacity);
}

// `capacity` counts segments, not tweens: 8 with a segment size of 100 allows 800 tweens.
void SegmentedEngine::Init(int capacity) {
    _maxCapacity = capacity;
    _segments.clear();
    _segmentSize = TweeningProjectSettings::Require().SegmentSize;
}

void SegmentedEngine::Push(const std::shared_ptr<ITween>& tween) {
    const auto fitting = std::ranges::find_if(_segments, [](const auto& segment) { return !segment->Filled(); });
    if (fitting != _segments.end()) return (*fitting)->Add(tween);
    if (SegmentCount() >= _maxCapacity) return TweeningUtil::Log("SegmentedEngine: segements capacity exceeded!");
    _segments.emplace_back(std::make_unique<Segment>(_segmentSize))->Add(tween);
}

void SegmentedEngine::StopAll(bool invokeCallbacks) {
    // The count is taken first, so segments that callbacks add during the walk are left running.
    // Emptied segments stay in place until `OnFrame` reaches them, which keeps the indexes steady.
    const int count = SegmentCount();
    for (int i = 0; i < count; ++i) _segments[i]->StopAll(invokeCallbacks);
}

void SegmentedEngine::OnFrame() {
    if (_segments.empty()) return;
    // Removing the last segment leaves the index one past the end: index 2 of 3 becomes 1 once two
    // remain.
    _currentSegmentIndex = Clamp(_currentSegmentIndex, 0, SegmentCount() - 1);
    Segment& segment = *_segments[_currentSegmentIndex];
    segment.Update();
    if (segment.Empty()) {
        // The index stays, because the following segment moves into this place.
        _segments.erase(_segments.begin() + _currentSegmentIndex);
    } else {
        _currentSegmentIndex = (_currentSegmentIndex + 1) % SegmentCount();
    }
}

}  // namespace framework
