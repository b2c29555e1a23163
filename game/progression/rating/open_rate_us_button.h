#pragma once

#include <vector>

#include "framework/core/values/optional.h"
#include "framework/data_model/menus/menu.h"
#include "framework/data_model/references/event.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"

namespace game {

/// Makes the button on its object, if there is one, ask for the rate-us menu. It hides things once the game is rated.
class OpenRateUsButton : public Component {
public:
    static void Describe(TypeBuilder<OpenRateUsButton>& type);

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClick();

    /// Closed first.
    Optional<Ref<Menu>> _closeMenu;
    Event<> _openEvent;
    Property<bool> _gameIsRated;
    std::vector<Ref<SceneObject>> _disableObjects;
};

}  // namespace game
