#pragma once

#include <string_view>

#include "game/level_play/player/player.h"
#include "game/level_play/weapon/player_weapon_controller.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/engine_test.h"

namespace game {

/// A test of play on the shipped content, with the services started and no level: the object "floor", 14 wide and
/// reaching 16 ahead with its top at height 0, the player at the origin looking along +z, the camera and the aim
/// surface. Add what is to be shot at with `LoadObjects`.
class GameTest : public EngineTest {
public:
    void SetUp() override { StartGame(); }
    /// Begins a new run like the first, on the same saves.
    void StartGame();

    static Player& ThePlayer() { return *Player::Instance().Value(); }
    static PlayerWeaponController& Weapon() { return ThePlayer().Node().RequireComponent<PlayerWeaponController>(); }

    /// Taps the screen where that point of the world is seen, in two frames. The test fails if it is out of view: on
    /// the portrait screen, the view is about a third as wide to each side as it is far.
    void TapAt(const Vec3& worldPoint);
    /// Both shots of a rope.
    void RopeTogether(const Vec3& first, const Vec3& second);

    ScriptedFinger finger{[this] { RunFrames(); }};
};

}  // namespace game
