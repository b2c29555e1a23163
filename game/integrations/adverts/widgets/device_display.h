#pragma once

#include "game/game.h"

namespace game {

/// The display as advert layouts see it: unscaled, and with no edge taken. `Screen` has the real measures.
struct DeviceDisplay {
    struct ContentInsets {
        float top;
        float bottom;
        float left;
        float right;
    };

    static constexpr float scaleFactor = 1;
    static constexpr ContentInsets contentSafeAreaInsets{};
};

}  // namespace game
