#pragma once

#include "engine/ui/graphics/image.h"
#include "game/game.h"

namespace game::UIStates {

/// The two colours that a graphic switches between.
struct TabColors {
    static void Describe(TypeBuilder<TabColors>& type) {
        type.Field("Target", &TabColors::Target);
        type.Field("Active", &TabColors::Active).Field("Inactive", &TabColors::Inactive);
    }

    Color Get(bool isActive) const { return isActive ? Active : Inactive; }
    void Apply(bool isActive) const { Target->SetColor(Get(isActive)); }

    Ref<Graphic> Target;
    Color Active;
    Color Inactive;
};

/// One look of a shop's cell.
struct ShopItemState {
    static void Describe(TypeBuilder<ShopItemState>& type) {
        type.Field("RootObject", &ShopItemState::RootObject).Field("Icon", &ShopItemState::Icon);
    }

    Ref<SceneObject> RootObject;
    Ref<Image> Icon;
};

}  // namespace game::UIStates
