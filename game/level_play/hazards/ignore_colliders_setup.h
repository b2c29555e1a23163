#pragma once

#include <vector>

#include "engine/physics/colliders/collider.h"
#include "game/game.h"

namespace game {

/// Lets each collider of one list pass through each of the other.
class IgnoreCollidersSetup : public Component {
public:
    static void Describe(TypeBuilder<IgnoreCollidersSetup>& type);

    void OnCreate() override;

private:
    std::vector<Ref<Collider>> _collidersA;
    std::vector<Ref<Collider>> _collidersB;
};

}  // namespace game
