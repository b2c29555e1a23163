/*
 * Hands the player's two camera targets to the rig on this object, on enabling and again when
 * another player registers. A missing player, or one without a PlayerCamera, leaves the rig with
 * the targets it had.
 */
#include "game/level_play/player/player_camera_link.h"

#include "engine/render/rig/camera_rig.h"
#include "game/level_play/player/player.h"
#include "game/level_play/player/player_camera.h"

namespace game {

namespace {
const RegisterTypes<PlayerCameraLink> kTypes;
}

void PlayerCameraLink::OnEnable() {
    // A player may have registered already, and the subscription alone would not report it.
    OnPlayerChanged(nullptr, Player::Instance().Value());
    Player::Instance().ValueChanged().Subscribe(this, &PlayerCameraLink::OnPlayerChanged);
}

void PlayerCameraLink::OnDisable() {
    Player::Instance().ValueChanged().UnsubscribeAll(this);
}

void PlayerCameraLink::OnPlayerChanged(Ref<Player> /*previous*/, Ref<Player> player) {
    const PlayerCamera* targets = player ? player->Node().GetComponent<PlayerCamera>() : nullptr;
    if (!targets) return;
    auto& rig = Node().RequireComponent<CameraRig>();
    rig.SetFollow(targets->Follow());
    rig.SetLookAt(targets->LookAt());
}

}  // namespace game
