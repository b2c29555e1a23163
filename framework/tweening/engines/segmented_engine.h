#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/tweening/engines/i_tween_engine.h"

namespace framework {

/// Spreads many slow tweens over frames: each frame one segment gets all the scaled time since its last turn.
class SegmentedEngine final : public Component, public ITweenEngine {
public:
    UpdateType updateType() const override { return UpdateType::Segmented; }
    int RunningCount() const override;
    int MaxCount() const override;
    /// The capacity counts segments; their size comes from the settings.
    void Init(int capacity) override;
    void Push(const std::shared_ptr<ITween>& tween) override;
    void StopAll(bool invokeCallbacks) override;

    void OnFrame() override;

private:
    class Segment {
    public:
        explicit Segment(int maxCapacity) : _maxCapacity(maxCapacity) {}

        int Count() const { return static_cast<int>(_tweens.size()); }
        bool Filled() const { return Count() >= _maxCapacity; }
        bool Empty() const { return _tweens.empty(); }

        void Add(const std::shared_ptr<ITween>& tween);
        void Update();
        void StopAll(bool invokeCallbacks);

    private:
        int _maxCapacity;
        double _lastUpdatedTime = 0;
        std::vector<std::shared_ptr<ITween>> _tweens;
    };

    int SegmentCount() const { return static_cast<int>(_segments.size()); }

    int _segmentSize = 0;
    int _maxCapacity = 0;
    int _currentSegmentIndex = 0;
    /// Held by pointer, because a callback may add a segment while another is walked.
    std::vector<std::unique_ptr<Segment>> _segments;
};

}  // namespace framework
