#pragma once

#include "framework/tweening/authoring/tween_modules_cache.h"
#include "framework/tweening/authoring/tween_runner_base.h"
#include "framework/tweening/handles/tween_sequence_handle.h"

namespace framework {

/// Runs a sequence of the enabled entries of its source, all on one blackboard. Every entry takes its start values when
/// the sequence is built, not when its turn comes.
class TweenSequenceRunner : public TweenRunnerBase {
public:
    enum class TweenSourceType { TweenObjects, SequenceObject, InlineTween };

    static void Describe(TypeBuilder<TweenSequenceRunner>& type);

    TweenSourceType SourceType() const { return _tweenSourceType; }
    std::span<const Ref<TweenObject>> TweenObjects() const { return _tweenObjects; }
    TweenSequenceObject* GetTweenSequenceObject() const { return _tweenSequenceObject.Get(); }
    /// A sequence asset has its own.
    SequenceMode GetSequenceMode() const { return _sequenceMode; }

    ITweenHandle<> ConstructTween() override { return Build(); }
    ITweenHandle<> GetHandle() const override { return _tweenSequenceHandle; }

protected:
    void Init() override;
    void Run_Internal() override;

private:
    const InlineTween& Entry(size_t index) const;
    SequenceMode ChosenMode() const;
    TweenSequenceHandle Build();

    TweenSourceType _tweenSourceType = TweenSourceType::TweenObjects;
    Ref<TweenSequenceObject> _tweenSequenceObject;
    std::vector<Ref<TweenObject>> _tweenObjects;
    std::vector<InlineTween> _inlineTweens = InlineTween::DefaultArray();
    SequenceMode _sequenceMode = SequenceMode::Parallel;

    TweenSequenceHandle _tweenSequenceHandle;
    /// One for each entry of the source.
    std::vector<TweenModulesCache> _tweenModuelsCache;
};

}  // namespace framework
