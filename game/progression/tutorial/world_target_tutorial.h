#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "game/game.h"

namespace game {

/// A hint in the world that points at a piece worth roping. The piece shows and hides it.
class WorldTargetTutorial : public Component {
public:
    static void Describe(TypeBuilder<WorldTargetTutorial>& type);

    void Activate();
    void Deactivate();

    void OnStart() override;

private:
    Ref<Canvas> _canvas;
    bool _activateAtStart = false;
};

}  // namespace game
