/*
 * Builds a sequence from one of three sources and plays it. `Init` makes one module cache for each
 * entry of the source, and `Build` walks the caches by index, pairing each with the entry that
 * `Entry` returns for its timing. `Init`, `Entry` and `ChosenMode` each branch on
 * `_tweenSourceType` and must agree, or caches would be paired with the wrong entries.
 */
#include "framework/tweening/authoring/tween_sequence_runner.h"

namespace framework {
namespace {

const RegisterTypes<TweenSequenceRunner> kTypes;

}  // namespace

void TweenSequenceRunner::Describe(TypeBuilder<TweenSequenceRunner>& type) {
    type.Base<TweenRunnerBase>();
    type.Field("_tweenSourceType", &TweenSequenceRunner::_tweenSourceType);
    type.Field("_tweenSequenceObject", &TweenSequenceRunner::_tweenSequenceObject);
    type.Field("_tweenObjects", &TweenSequenceRunner::_tweenObjects);
    type.Field("_inlineTweens", &TweenSequenceRunner::_inlineTweens);
    type.Field("_sequenceMode", &TweenSequenceRunner::_sequenceMode);
}

// Disabled entries get a cache too, which keeps cache and source indexes equal.
void TweenSequenceRunner::Init() {
    TweenRunnerBase::Init();
    if (_tweenSourceType == TweenSourceType::TweenObjects) {
        _tweenModuelsCache = TweenModulesCache::FromSequence(_tweenObjects);
    } else if (_tweenSourceType == TweenSourceType::SequenceObject) {
        _tweenModuelsCache = TweenModulesCache::FromSequence(_tweenSequenceObject->InlineTweens());
    } else {
        _tweenModuelsCache = TweenModulesCache::FromSequence(_inlineTweens);
    }
}

// The index is not checked; it has to come from a cache list built from the same source.
const InlineTween& TweenSequenceRunner::Entry(size_t index) const {
    if (_tweenSourceType == TweenSourceType::TweenObjects) return _tweenObjects[index]->GetInlineTween();
    if (_tweenSourceType == TweenSourceType::SequenceObject) return _tweenSequenceObject->InlineTweens()[index];
    return _inlineTweens[index];
}

// A sequence asset brings its own mode, while the other two sources share the runner's
// `_sequenceMode`.
SequenceMode TweenSequenceRunner::ChosenMode() const {
    switch (_tweenSourceType) {
        case TweenSourceType::SequenceObject: return _tweenSequenceObject->GetSequenceMode();
        case TweenSourceType::TweenObjects:
        case TweenSourceType::InlineTween: return _sequenceMode;
    }
    throw RangeFailure("There is no sequence source of type {}", static_cast<int>(_tweenSourceType));
}

TweenSequenceHandle TweenSequenceRunner::Build() {
    // Without this, a runner that was never active would have no caches and build an empty
    // sequence.
    EnsureInitialized();
    TweenSequenceHandle sequence = TweenSequence::Create(ChosenMode());
    for (size_t i = 0; i < _tweenModuelsCache.size(); ++i) {
        // Timing and the enabled flag are read from the source at each build, unlike the modules,
        // which come from the cache.
        const InlineTween& entry = Entry(i);
        // A skipped entry leaves no gap: with entries on, off, on, the caches 0 and 2 are appended
        // one after the other.
        if (entry.EnabledInSequence())
            sequence.Append(_tweenModuelsCache[i].CreateTween(entry.BaseData(), GetBlackboard()));
    }
    return sequence;
}

void TweenSequenceRunner::Run_Internal() {
    // Stored before `Play`, so that callbacks raised by the push see this sequence as the current
    // one.
    _tweenSequenceHandle = Build();
    Play(_tweenSequenceHandle);
}

}  // namespace framework
