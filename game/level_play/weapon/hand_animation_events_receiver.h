#pragma once

#include "engine/base/callback_list.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Beside the hand's animator: passes on the events of its clips.
class HandAnimationEventsReceiver : public Component {
public:
    static void Describe(TypeBuilder<HandAnimationEventsReceiver>& type);

    void OnShoot() { Shooted.Raise(); }
    void OnRecoilEnded() { RecoilEnded.Raise(); }

    CallbackList<> Shooted;
    CallbackList<> RecoilEnded;
};

}  // namespace game
