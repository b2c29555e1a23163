#pragma once

#include "engine/base/callback_list.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// Something that an `ActivateLever` sets going, and that says when it is done.
class Activatable : public Component {
public:
    virtual void OnLeverActivate() = 0;

    CallbackList<> ActivationCompleted;

protected:
    void CompleteActivation() { ActivationCompleted.Raise(); }
};

}  // namespace game
