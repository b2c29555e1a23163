#pragma once

#include <vector>

#include "framework/tweening/engines/tween_engines.h"

namespace framework {

/// An engine with a fixed number of slots, which allocates nothing after `Init`. A pass goes from the newest tween to
/// the oldest, so what is pushed during one waits for the next.
class TweenEngines::EngineBase : public Component, public ITweenEngine {
public:
    int RunningCount() const override { return static_cast<int>(_usedIndexes.size()); }
    int MaxCount() const override { return _capacity; }
    void Init(int capacity) override;
    void Push(const std::shared_ptr<ITween>& tween) override;
    void StopAll(bool invokeCallbacks) override;

protected:
    void UpdateTweens(float scaledDelta, float unscaledDelta);

private:
    void RemoveTween(int index, int position);

    int _capacity = 0;
    std::vector<std::shared_ptr<ITween>> _tweens;
    std::vector<int> _freeIndexes;
    /// In the order in which they were taken.
    std::vector<int> _usedIndexes;
};

class TweenEngines::FrameEngine final : public EngineBase {
public:
    UpdateType updateType() const override { return UpdateType::PerFrame; }
    void OnFrame() override;
};

class TweenEngines::PhysicsStepEngine final : public EngineBase {
public:
    UpdateType updateType() const override { return UpdateType::PerPhysicsStep; }
    void OnPhysicsStep() override;
};

class TweenEngines::LateFrameEngine final : public EngineBase {
public:
    UpdateType updateType() const override { return UpdateType::PerLateFrame; }
    void OnLateFrame() override;
};

}  // namespace framework
