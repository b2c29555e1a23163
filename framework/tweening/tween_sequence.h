#pragma once

#include <span>
#include <vector>

#include "framework/tweening/handles/tween_handle.h"

namespace framework {

class TweenSequenceHandle;

enum class SequenceMode { Sequential, Parallel };

/// Runs tweens one after another or side by side, as one pushed unit; see `TweenSequenceHandle`. A parallel sequence
/// ends with its longest child, delays not counted. `Started` is raised at the beginning of every update.
class TweenSequence final : public ITween {
public:
    /// The given handles keep their hold on their tweens.
    static TweenSequenceHandle Create(std::span<const TweenHandle> tweens, SequenceMode mode);
    static TweenSequenceHandle Create(SequenceMode mode, std::initializer_list<TweenHandle> tweens = {});

    TweenSequence(std::span<const TweenHandle> tweens, SequenceMode mode);

    /// Only before the push. Takes the tween over from its handle.
    void Append(const TweenHandle& handle);

    bool IsCompleted() const override;
    void Update(float scaledDelta, float unscaledDelta) override;
    void Stop(bool invokeCallbacks) override;
    void ResetValues() override;
    /// Completes each child. The sequence's own `Completed` follows with its next update.
    void Complete() override;
    void Push(UpdateType updateType) override;
    void Dispose() override;

private:
    void Add(const TweenHandle& handle);
    void UpdateLongestTweenIndex(int index);
    /// Both are true when the sequence has finished.
    bool UpdateAll(float scaledDelta, float unscaledDelta);
    bool UpdateCurrent(float scaledDelta, float unscaledDelta);
    template <class Action>
    void ForEachChild(const Action& action);

    SequenceMode _mode;
    std::vector<std::shared_ptr<Tween>> _tweens;
    int _currentTweenIndex = -1;
    int _longestTweenIndex = -1;
};

}  // namespace framework
