/*
 * Binds the stored keys of both tween assets to their private fields, and registers the two types
 * during static initialisation.
 */
#include "framework/tweening/authoring/tween_assets.h"

namespace framework {
namespace {

// Nothing refers to this constant by name; constructing it is what registers the types.
const RegisterTypes<TweenObject, TweenSequenceObject> kTypes;

}  // namespace

void TweenObject::Describe(TypeBuilder<TweenObject>& type) {
    type.Field("_inlineTween", &TweenObject::_inlineTween);
}

void TweenSequenceObject::Describe(TypeBuilder<TweenSequenceObject>& type) {
    type.Field("_sequenceMode", &TweenSequenceObject::_sequenceMode);
    type.Field("_inlineTweens", &TweenSequenceObject::_inlineTweens);
}

}  // namespace framework
