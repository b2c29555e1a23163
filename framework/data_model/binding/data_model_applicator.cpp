/*
 * Gives a view its easing arithmetic and its link to a binder. The link is made indirectly: the
 * view finds the binder, and the binder's walk then assigns itself to the views it controls.
 */
#include "framework/data_model/binding/data_model_applicator.h"

#include "engine/base/math/scalar.h"
#include "engine/scene/scene_object.h"

namespace framework {

void DataModelApplicator::LerpSettings::Describe(TypeBuilder<LerpSettings>& type) {
    type.Field("smoothTime", &LerpSettings::smoothTime).Shorthand("smoothTime");
    type.Field("smoothEase", &LerpSettings::smoothEase);
    type.Field("ignoreTimescale", &LerpSettings::ignoreTimescale);
}

float DataModelApplicator::LerpSettings::EasedShare(float elapsed) const {
    // With a `smoothTime` of 0.5 and the linear curve, 0.25 seconds give 0.5. The clamp also cuts
    // off a curve that overshoots.
    return Clamp01(smoothEase.Evaluate(InverseLerp(0, smoothTime, elapsed)));
}

float DataModelApplicator::LerpSettings::FrameTime() const {
    return ignoreTimescale ? Time::UnscaledDelta() : Time::Delta();
}

void DataModelApplicator::Describe(TypeBuilder<DataModelApplicator>& type) {
    type.ExecutionOrder(-200);
}

void DataModelApplicator::OnEnable() {
    _enabledInFrame = Time::FrameCount();
    RefreshBinder();
}

void DataModelApplicator::RefreshBinder() {
    if (auto* binder = Node().GetComponentInParents<DataModelBinder>(Search::IncludeInactive)) {
        binder->Refresh();
    } else {
        // Dropping the old binder makes `CurrentDataModel` return null.
        _binder = nullptr;
    }
}

}  // namespace framework
