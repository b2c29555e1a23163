/*
 * Registers the receiver and describes its two methods by name, so that events in animation clips
 * can reach the matching callback lists.
 */
#include "game/level_play/weapon/hand_animation_events_receiver.h"

#include "engine/types/describe.h"

namespace game {

namespace {
const RegisterTypes<HandAnimationEventsReceiver> kTypes;
}

void HandAnimationEventsReceiver::Describe(TypeBuilder<HandAnimationEventsReceiver>& type) {
    type.Method("OnShoot", &HandAnimationEventsReceiver::OnShoot);
    type.Method("OnRecoilEnded", &HandAnimationEventsReceiver::OnRecoilEnded);
}

}  // namespace game
