/*
 * Registers the speed and the end point that all shapes share, which derived shapes take in by
 * naming this base.
 */
#include "game/level_play/sections/transitions/transition_impl_base.h"

namespace game {

void TransitionImplBase::Describe(TypeBuilder<TransitionImplBase>& type) {
    type.Field("_speed", &TransitionImplBase::_speed);
    type.Field("_endPoint", &TransitionImplBase::_endPoint);
}

}  // namespace game
