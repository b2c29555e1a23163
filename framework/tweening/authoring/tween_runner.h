/*
 * Declares the runner for a single tween, whose stored fields choose a source and its timing, and
 * whose last two members are runtime state. `Init` fills the module cache, and each run replaces
 * the handle.
 */
#pragma once

#include "framework/tweening/authoring/tween_modules_cache.h"
#include "framework/tweening/authoring/tween_runner_base.h"

namespace framework {

/// Runs one tween, from an asset or from its own data.
class TweenRunner : public TweenRunnerBase {
public:
    enum class TweenSourceType { TweenObject, InlineTween };

    static void Describe(TypeBuilder<TweenRunner>& type);

    TweenSourceType SourceType() const { return _tweenSource; }
    TweenObject* GetTweenObject() const { return _tweenObject.Get(); }
    /// Whether the asset's timing is replaced by `OverridedBaseData`.
    bool OverrideBaseData() const { return _overrideBaseData; }
    // Returned whether or not the override is on; builds use it only for a `TweenObject` source.
    const BaseTweenData& OverridedBaseData() const { return _baseData; }
    const BaseTweenData& InlineBaseData() const { return _inlineTween.BaseData(); }
    // Raised for tweens that the runner plays itself, not for those from `ConstructTween`.
    TweenCallback& TweenNewLoopStarted() { return _newLoopCallback; }

    ITweenHandle<> ConstructTween() override { return Build(); }
    ITweenHandle<> GetHandle() const override { return _tweenHandle; }

protected:
    void Init() override;
    void Run_Internal() override;

private:
    // The reference points into this runner or its asset, so it must not outlive either.
    const BaseTweenData& ChosenBaseData() const;
    TweenHandle Build();

    TweenSourceType _tweenSource = TweenSourceType::TweenObject;
    Ref<TweenObject> _tweenObject;
    InlineTween _inlineTween;
    bool _overrideBaseData = false;
    BaseTweenData _baseData;
    TweenCallback _newLoopCallback;

    // Holds only the newest tween: an earlier one that still runs can no longer be reached through
    // this runner.
    TweenHandle _tweenHandle;
    TweenModulesCache _tweenModulesCache;
};

}  // namespace framework
