#pragma once

#include "game/progression/items/item.h"

namespace game {

class HandItemComponent;

/// A model of the player's hand.
class HandItem : public Item {
public:
    static void Describe(TypeBuilder<HandItem>& type);

    /// At the origin of `parent`, or of the scene.
    HandItemComponent& Spawn(SceneObject* parent);

private:
    Ref<HandItemComponent> _template;
};

}  // namespace game
