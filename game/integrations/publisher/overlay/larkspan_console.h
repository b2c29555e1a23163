#pragma once

#include "engine/ui/graphics/label.h"
#include "game/game.h"

namespace game {

/// Shows the SDK's log text in the `Label` of its object.
class LarkspanConsole : public Component {
public:
    static void Describe(TypeBuilder<LarkspanConsole>& type);

    void CleanConsole();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLog();

    Ref<Label> _console;
};

}  // namespace game
