/*
 * Keeps tweens in a fixed set of slots: a push moves an index from the free list to the used list,
 * and a pass moves it back once Advance returns false. The three engines differ only in which
 * callback starts the pass and how they get the two deltas. Init has to come before the first
 * push, as there are no free slots until then.
 */
#include "framework/tweening/engines/slot_engines.h"

#include "engine/scene/time.h"
#include "framework/tweening/tweening_util.h"

namespace framework {

void TweenEngines::EngineBase::Init(int capacity) {
    if (capacity < 0) throw RangeFailure("A tween engine cannot have a capacity of {}", capacity);
    _capacity = capacity;
    _tweens.assign(capacity, nullptr);
    _usedIndexes.clear();
    _usedIndexes.reserve(capacity);
    _freeIndexes.clear();
    _freeIndexes.reserve(capacity);
    // Filled downwards because slots are taken from the back: a capacity of 3 gives 2, 1, 0, and
    // the first push gets slot 0.
    for (int index = capacity - 1; index >= 0; --index) _freeIndexes.push_back(index);
}

void TweenEngines::EngineBase::Push(const std::shared_ptr<ITween>& tween) {
    if (_freeIndexes.empty()) {
        return TweeningUtil::Log(fmt::format("Tweening engine \"{0}\" exceeded its capacity!", EnumName(updateType())));
    }
    const int index = _freeIndexes.back();
    _freeIndexes.pop_back();
    _usedIndexes.push_back(index);
    _tweens[index] = tween;
    // Comes last, since callbacks raised here may push again and must find this slot already
    // taken.
    UpdateGuarded(*tween, 0, 0);
}

void TweenEngines::EngineBase::StopAll(bool invokeCallbacks) {
    // What the callbacks push is left running, or a tween that restarts itself would never let this end.
    const int count = RunningCount();
    for (int position = 0; position < count; ++position) _tweens[_usedIndexes[position]]->Stop(invokeCallbacks);
}

void TweenEngines::EngineBase::UpdateTweens(float scaledDelta, float unscaledDelta) {
    for (int position = RunningCount() - 1; position >= 0; --position) {
        const int index = _usedIndexes[position];
        // Going backwards, the erase shifts only positions already visited.
        if (!Advance(*_tweens[index], scaledDelta, unscaledDelta)) RemoveTween(index, position);
    }
}

void TweenEngines::EngineBase::RemoveTween(int index, int position) {
    // Moved out first, so that the slot is free and the lists agree by the time Dispose runs.
    const std::shared_ptr<ITween> tween = std::move(_tweens[index]);
    _freeIndexes.push_back(index);
    _usedIndexes.erase(_usedIndexes.begin() + position);
    tween->Dispose();
}

void TweenEngines::FrameEngine::OnFrame() {
    UpdateTweens(Time::Delta(), Time::UnscaledDelta());
}

void TweenEngines::PhysicsStepEngine::OnPhysicsStep() {
    // The step covers scaled time. The scale may have been set to 0 since the frame began.
    const float step = Time::FixedStep();
    // At a scale of 0.5, a step of 0.02 covers 0.04 of unscaled time.
    UpdateTweens(step, Time::Scale() > 0 ? step / Time::Scale() : step);
}

void TweenEngines::LateFrameEngine::OnLateFrame() {
    UpdateTweens(Time::Delta(), Time::UnscaledDelta());
}

}  // namespace framework
