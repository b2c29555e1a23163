/*
 * Completes clip overrides, whose speed parameter id is not stored in content: one kind is handed
 * the id together with its original clip, the other hashes a stored name. Until `Init` runs the id
 * is 0, so call it before applying an override that sets a speed.
 */
#include "game/fighters/character/clip_override.h"

#include "engine/animation/states/animator_parameters.h"

namespace game {

void ClipOverride::Describe(TypeBuilder<ClipOverride>& type) {
    type.Field("OverrideClip", &ClipOverride::_overrideClip);
    type.Field("OverrideSpeed", &ClipOverride::_overrideSpeed);
    type.Field("Speed", &ClipOverride::_speed);
}

void ImplicitClipOverride::Init(AnimationClip* originalClip, int speedHash) {
    _originalClip = originalClip;
    SetSpeedHash(speedHash);
}

void ExplicitClipOverride::Describe(TypeBuilder<ExplicitClipOverride>& type) {
    type.Base<ClipOverride>();
    type.Field("_originalClip", &ExplicitClipOverride::_originalClip);
    type.Field("_speedParamName", &ExplicitClipOverride::_speedParamName);
}

void ExplicitClipOverride::Init() {
    SetSpeedHash(AnimatorParameterId(_speedParamName));
}

}  // namespace game
