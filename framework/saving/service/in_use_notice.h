#pragma once

#include "engine/base/ref.h"
#include "engine/devui/immediate_gui.h"
#include "framework/framework.h"

namespace framework {

/// Tells the player, at the top of the screen for the first seconds of the run, that this copy of the game found its
/// data folder in use and keeps nothing of what is played.
class InUseNotice : public Trackable {
public:
    static constexpr double kSeconds = 10;

    InUseNotice();

private:
    void Draw(ImmediateGui& gui);

    double _until;
};

}  // namespace framework
