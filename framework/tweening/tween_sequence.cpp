/*
 * Drives its child tweens itself, so that the engine knows only the sequence. Children are shared
 * pointers collected before the push, and the push seals them and sets the current index that
 * `Update` relies on. A child counts as finished once it is stopped, whoever stopped it. When the
 * deciding child is finished, `Stop` ends the remaining ones too, and the sequence raises its own
 * completion last.
 */
#include "framework/tweening/tween_sequence.h"

#include "framework/tweening/handles/tween_sequence_handle.h"
#include "framework/tweening/tweening_util.h"

namespace framework {

TweenSequenceHandle TweenSequence::Create(std::span<const TweenHandle> tweens, SequenceMode mode) {
    return TweenSequenceHandle(std::make_shared<TweenSequence>(tweens, mode));
}

TweenSequenceHandle TweenSequence::Create(SequenceMode mode, std::initializer_list<TweenHandle> tweens) {
    return Create(std::span(tweens.begin(), tweens.size()), mode);
}

TweenSequence::TweenSequence(std::span<const TweenHandle> tweens, SequenceMode mode) : _mode(mode) {
    for (const TweenHandle& handle : tweens) Add(handle);
}

// Needs a sequence that a shared pointer already owns, so the constructor can't use it.
template <class Action>
void TweenSequence::ForEachChild(const Action& action) {
    // A child's callbacks may let go of the sequence, or append to it.
    const auto keepAlive = shared_from_this();
    for (size_t i = 0; i < _tweens.size(); ++i) action(*_tweens[i]);
}

void TweenSequence::Append(const TweenHandle& handle) {
    if (PushBegun()) return TweeningUtil::Log("Cannot Append Tween if TweenSequence already pushed.");
    // Shared first and released from the handle second, so the tween is never without an owner.
    Add(handle);
    handle.DisposeStrongReference();
}

void TweenSequence::Add(const TweenHandle& handle) {
    // Joins the ownership the handle already has; a shared pointer made from the raw tween would
    // free it twice.
    _tweens.push_back(std::static_pointer_cast<Tween>(handle.Require().shared_from_this()));
    UpdateLongestTweenIndex(static_cast<int>(_tweens.size()) - 1);
}

// A tie keeps the earlier child: 2, 3 and 3 seconds choose index 1. Loops count, so 1 second five
// times beats 3 seconds once. Changing a child later does not move the index by itself.
void TweenSequence::UpdateLongestTweenIndex(int index) {
    if (_longestTweenIndex < 0 || _tweens[index]->MaxDuration() > _tweens[_longestTweenIndex]->MaxDuration()) {
        _longestTweenIndex = index;
    }
}

bool TweenSequence::IsCompleted() const {
    if (_tweens.empty()) return false;
    return (_mode == SequenceMode::Parallel ? _tweens[_longestTweenIndex] : _tweens.back())->IsCompleted();
}

void TweenSequence::Update(float scaledDelta, float unscaledDelta) {
    if (_currentTweenIndex < 0) throw Failure("A TweenSequence cannot be updated before it is pushed");
    Started.Raise(*this);
    const bool finished = _mode == SequenceMode::Parallel ? UpdateAll(scaledDelta, unscaledDelta)
                                                          : UpdateCurrent(scaledDelta, unscaledDelta);
    Updated.Raise(*this);
    // `Complete` can end the last child before its turn, and the engine is then about to remove the sequence.
    if (finished || IsCompleted()) Stop(true);
}

// Children already stopped ignore the update. One that is still waiting in a long delay when the
// longest ends is stopped by `Stop(true)`, with its completion raised.
bool TweenSequence::UpdateAll(float scaledDelta, float unscaledDelta) {
    ForEachChild([&](Tween& child) { child.Update(scaledDelta, unscaledDelta); });
    return _tweens[_longestTweenIndex]->Stopped();
}

bool TweenSequence::UpdateCurrent(float scaledDelta, float unscaledDelta) {
    Tween& current = *_tweens[_currentTweenIndex];
    current.Update(scaledDelta, unscaledDelta);
    if (!current.Stopped()) return false;
    if (_currentTweenIndex + 1 == std::ssize(_tweens)) return true;
    // The next child gets its first time in the next update, and what the finished one overshot is
    // not carried over.
    ++_currentTweenIndex;
    return false;
}

void TweenSequence::Stop(bool invokeCallbacks) {
    if (std::exchange(_stopped, true)) return;
    // The loop over the children holds the sequence only while it runs; this hold also covers the
    // completion callbacks after it.
    const auto keepAlive = shared_from_this();
    ForEachChild([&](Tween& child) { child.Stop(invokeCallbacks); });
    if (invokeCallbacks) Completed.Raise(*this);
}

void TweenSequence::ResetValues() {
    ForEachChild([](Tween& child) { child.ResetValues(); });
}

void TweenSequence::Complete() {
    ForEachChild([](Tween& child) { child.Complete(); });
}

void TweenSequence::Push(UpdateType updateType) {
    if (PushBegun()) throw Failure("TweenSequence already pushed.");
    // Without a child the first update would index into an empty list.
    if (_tweens.empty()) throw Failure("TweenSequence cannot start without tweens!");
    _currentTweenIndex = 0;
    // Closes the children to new modules, as a push of their own would.
    for (const auto& child : _tweens) child->_pushed = true;
    EnterEngine(updateType);
}

void TweenSequence::Dispose() {
    const auto keepAlive = shared_from_this();
    ForEachChild([](Tween& child) { child.Dispose(); });
    Retire();
}

}  // namespace framework
