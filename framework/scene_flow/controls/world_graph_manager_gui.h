#pragma once

#include "engine/devui/immediate_gui.h"
#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

/// A developer overlay on the level manager: next, reload and complete buttons, what is loaded, and a log line for
/// every level event.
class WorldGraphManagerGUI : public Component {
public:
    struct Defaults {
        static constexpr GuiStyle lableStyle{.fontSize = 36};
        static constexpr GuiStyle buttonStyle{.fontSize = 36};
    };

    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(ImmediateGui& gui);
};

}  // namespace framework
