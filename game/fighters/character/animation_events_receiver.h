#pragma once

#include "engine/animation/animator.h"
#include "game/game.h"

namespace game {

/// The base of components that sit on an animator's object, where clips call their described methods.
class AnimationEventsReceiver : public Component {
public:
    template <std::derived_from<AnimationEventsReceiver> T>
    static T& CreateOrGet(Animator& animator) {
        T* receiver = animator.Node().GetComponent<T>();
        return receiver ? *receiver : animator.Node().AddComponent<T>();
    }
};

}  // namespace game
