/*
 * Builds and plays a single tween from the source that `_tweenSource` selects. `Init` caches the
 * modules of that source once, while `ChosenBaseData` picks the timing anew at each build. `Build`
 * joins the two for both `ConstructTween` and `Run_Internal`, and only the latter stores the
 * handle and plays the tween.
 */
#include "framework/tweening/authoring/tween_runner.h"

namespace framework {
namespace {

const RegisterTypes<TweenRunner> kTypes;

}  // namespace

void TweenRunner::Describe(TypeBuilder<TweenRunner>& type) {
    type.Base<TweenRunnerBase>();
    type.Field("_tweenSource", &TweenRunner::_tweenSource);
    type.Field("_tweenObject", &TweenRunner::_tweenObject);
    type.Field("_inlineTween", &TweenRunner::_inlineTween);
    type.Field("_overrideBaseData", &TweenRunner::_overrideBaseData);
    type.Field("_baseData", &TweenRunner::_baseData);
    type.Field("_newLoopCallback", &TweenRunner::_newLoopCallback);
}

// The cache is a snapshot: modules changed after this show up only when `Init` runs again, whereas
// changed timing is used by the next build.
void TweenRunner::Init() {
    TweenRunnerBase::Init();
    _tweenModulesCache = _tweenSource == TweenSourceType::InlineTween ? TweenModulesCache(_inlineTween)
                                                                      : TweenModulesCache(_tweenObject.Get());
}

const BaseTweenData& TweenRunner::ChosenBaseData() const {
    switch (_tweenSource) {
        case TweenSourceType::InlineTween: return _inlineTween.BaseData();
        case TweenSourceType::TweenObject:
            // Tested before the asset, so a runner with its own timing and no asset still builds a
            // tween, one without modules.
            if (_overrideBaseData) return _baseData;
            if (_tweenObject) return _tweenObject->GetInlineTween().BaseData();
            throw NullFailure("The TweenRunner of {} needs a _tweenObject, or InlineTween as its _tweenSource",
                              Node().Path());
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    throw RangeFailure("There is no tween source of type {}", static_cast<int>(_tweenSource));
}

TweenHandle TweenRunner::Build() {
    // `ConstructTween` may be called before `OnCreate`, when the cache would still be empty.
    EnsureInitialized();
    return _tweenModulesCache.CreateTween(ChosenBaseData(), GetBlackboard());
}

void TweenRunner::Run_Internal() {
    // The handle is stored before `Play`, so a callback raised during the push already finds the
    // new tween through `GetHandle`.
    _tweenHandle = Build().AddOnNewLoop(this, [this](ITween& tween) { _newLoopCallback.Raise(tween); });
    Play(_tweenHandle);
}

}  // namespace framework
