#pragma once

#include "engine/base/collections/ordered_set.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "game/fighters/character/character_module.h"
#include "game/fighters/haptics.h"
#include "game/progression/items/saves/inventory_save.h"

namespace game {

class GunComponent;
class HandItemComponent;
class Player;
class Rope;

/// Puts the equipped hand and gun on the player, turns a lifted finger into a shot, and keeps the number of the
/// player's ropes within a limit.
class PlayerWeaponController : public CharacterModule {
public:
    static void Describe(TypeBuilder<PlayerWeaponController>& type);

    Ref<HandItemComponent> CurrentHand() const { return _currentHand; }
    Ref<GunComponent> CurrentGun() const;
    /// The new hand takes over the gun, with its half rope.
    void SetHand(HandItem& item);
    void SetWeapon(WeaponItem& item);

    bool CanShoot() const { return _canShoot; }
    void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
    /// What a shot at that pixel would hit.
    std::optional<CastHit> CastAt(Vec2 screenPosition) const;
    /// Ties a rope's end to what lies under that pixel, if anything does.
    void TryShoot(Vec2 screenPosition);

    /// The live ropes, oldest first. A whole rope is as old as its second shot.
    const OrderedSet<Ref<Rope>>& CurrentRopes() const { return _currentRopes; }
    void DestoryActiveConnections();
    /// Destroys the half rope, if the gun holds one.
    void DestroyCurrentConnectionIfPresented();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    /// After every shot that hit something.
    static inline RunScoped<CallbackList<>> ShootRequested;

protected:
    void Init() override {}

private:
    GunComponent& SpawnGun(WeaponItem& item) const;
    void MountGun(GunComponent& gun);
    void OnHandChanged(RuntimeItem<>& slot, Item* previous, Item* item);
    void OnWeaponChanged(RuntimeItem<>& slot, Item* previous, Item* item);

    void OnPointerUp(const PointerEvent& event);
    void OnRecoilEnded();
    void AddRope(Rope& rope);
    void RemoveRope(Rope& rope);
    void UpdateClipIndicator() const;

    int _maxRopesAtTheTime = 5;
    Ref<SceneObject> _handHolder;
    Ref<WeaponItem> _defaultWeapon;
    Ref<HandItem> _defaultHand;
    Ref<InventorySave> _save;
    float _maxRayLength = 20;
    float _spherecastRadius = 0.1f;
    LayerMask _mask;
    HapticPreset _haptic = HapticPreset::LightImpact;

    Ref<Camera> _camera;
    Ref<Player> _player;
    Ref<HandItemComponent> _currentHand;
    OrderedSet<Ref<Rope>> _currentRopes;
    bool _canShoot = false;
    CastHit _lastHit;
    Vec3 _lastFramePosition;
    float _lastFrameDelta = 0;
};

}  // namespace game
