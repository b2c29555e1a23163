#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/level_play/weapon/player_weapon_controller.h"
#include "tests/playtest/playtest.h"

namespace playtest {

/// A pixel worth tapping, and what a shot at it would hit.
struct Spot {
    Vec2 pixel;
    CastHit hit;
};

/// What the player can shoot at this moment: what is on the screen, under no button and behind nothing else.
class Sight {
public:
    explicit Sight(game::PlayerWeaponController& weapon) : _weapon(weapon) {}

    Vec3 Eye() const { return Camera::Main()->Node().Position(); }

    /// A spot on that very collider, as near its middle as can be had.
    std::optional<Spot> On(const Collider& collider) const;
    /// The same for the first solid collider on or below the object that shows.
    std::optional<Spot> On(const SceneObject& object) const;

    /// Whatever lies under a grid of points across the screen.
    std::vector<Spot> Survey() const;

private:
    std::optional<Spot> At(Vec2 pixel) const;

    Ref<game::PlayerWeaponController> _weapon;
};

}  // namespace playtest
