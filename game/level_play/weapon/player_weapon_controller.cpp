/*
 * Connects the saved equipment, the pointer and the gun. Equipment changes go through SetHand or
 * SetWeapon, and both end in MountGun, which needs a hand to mount on. A lifted pointer goes
 * through TryShoot to a sphere cast, and on a hit to the gun, whose rope joins _currentRopes.
 * Ropes leave that set through their ConnectionDestroyed callback, so code that destroys one does
 * not remove it by hand.
 */
#include "game/level_play/weapon/player_weapon_controller.h"

#include "engine/base/collections/pooled.h"
#include "engine/base/log.h"
#include "engine/scene/destroy.h"
#include "game/level_play/input/aim_input_panel.h"
#include "game/level_play/player/player.h"
#include "game/level_play/weapon/gun_component.h"
#include "game/level_play/weapon/hand_item_component.h"

namespace game {
namespace {

const RegisterTypes<PlayerWeaponController> kTypes;

/// Metres in a frame above which the player counts as walking.
constexpr float kWalkingStep = 0.01f;

std::vector<WeaponItemComponent::WeaponPart> SpawnParts(const WeaponItem& weapon) {
    std::vector<WeaponItemComponent::WeaponPart> parts;
    for (const auto& [partTemplate, bone] : weapon.AdditionalParts())
        parts.push_back({Instantiate(*partTemplate), bone});
    return parts;
}

}  // namespace

void PlayerWeaponController::Describe(TypeBuilder<PlayerWeaponController>& type) {
    using Self = PlayerWeaponController;
    type.Field("_maxRopesAtTheTime", &Self::_maxRopesAtTheTime).Field("_handHolder", &Self::_handHolder);
    type.Field("_defaultWeapon", &Self::_defaultWeapon).Field("_defaultHand", &Self::_defaultHand);
    type.Field("_save", &Self::_save).Field("_haptic", &Self::_haptic);
    type.Field("_maxRayLength", &Self::_maxRayLength).Field("_spherecastRadius", &Self::_spherecastRadius);
    type.Field("_mask", &Self::_mask);
}

void PlayerWeaponController::OnCreate() {
    _player = Node().GetComponent<Player>();
    _camera = Camera::Main();
    if (auto* placed = Node().GetComponentInChildren<HandItemComponent>()) Destroy(placed->Node());

    EquippedItems& equipped = _save->Equipped();
    // The hand comes first, as a gun can only be mounted on one. With no gun to keep yet, SetHand
    // mounts the default weapon, which the next call replaces with the equipped one. Subscribing
    // comes last, so these first calls are the only ones during set-up.
    OnHandChanged(equipped.Hand, nullptr, equipped.Hand.GetItem());
    OnWeaponChanged(equipped.Weapon, nullptr, equipped.Weapon.GetItem());
    _canShoot = true;
    equipped.Hand.Changed.Subscribe(this, &PlayerWeaponController::OnHandChanged);
    equipped.Weapon.Changed.Subscribe(this, &PlayerWeaponController::OnWeaponChanged);
}

void PlayerWeaponController::OnEnable() {
    AimInputPanel::PointerUp->Subscribe(this, &PlayerWeaponController::OnPointerUp);
}

void PlayerWeaponController::OnDisable() {
    AimInputPanel::PointerUp->UnsubscribeAll(this);
}

void PlayerWeaponController::OnFrame() {
    _lastFrameDelta = glm::distance(Node().Position(), _lastFramePosition);
    _lastFramePosition = Node().Position();
    // The threshold is per frame, so it depends on the frame rate: 0.02 metres in a frame gives
    // speed 1, while exactly 0.01 gives 0. At 60 frames a second that is 0.6 metres a second.
    _currentHand->SetWalkingSpeed(_lastFrameDelta > kWalkingStep ? 1 : 0);
}

Ref<GunComponent> PlayerWeaponController::CurrentGun() const {
    return _currentHand ? _currentHand->CurrentGun() : nullptr;
}

void PlayerWeaponController::OnHandChanged(RuntimeItem<>&, Item*, Item* item) {
    SetHand(item ? *Cast<HandItem>(item) : *_defaultHand);
}

void PlayerWeaponController::OnWeaponChanged(RuntimeItem<>&, Item*, Item* item) {
    SetWeapon(item ? *Cast<WeaponItem>(item) : *_defaultWeapon);
}

void PlayerWeaponController::SetHand(HandItem& item) {
    HandItemComponent& hand = item.Spawn(_handHolder.Get());
    // The gun is read while _currentHand is still the old hand, and unparented before that hand is
    // destroyed, or it would be destroyed along with it. Extra parts are not kept: MountGun spawns
    // them anew.
    const Ref<GunComponent> keptGun = CurrentGun();
    if (keptGun) keptGun->Node().SetParent(nullptr);
    if (_currentHand) {
        _currentHand->RecoilEnded().UnsubscribeAll(this);
        Destroy(_currentHand->Node());
    }
    _currentHand = hand;
    hand.RecoilEnded().Subscribe(this, &PlayerWeaponController::OnRecoilEnded);
    // The new hand has no gun yet, so MountGun finds no half rope to destroy, and a kept gun
    // brings its own along.
    MountGun(keptGun ? *keptGun : SpawnGun(*_defaultWeapon));
}

void PlayerWeaponController::SetWeapon(WeaponItem& item) {
    MountGun(SpawnGun(item));
}

GunComponent& PlayerWeaponController::SpawnGun(WeaponItem& item) const {
    WeaponItemComponent& weapon = item.Spawn(nullptr);
    weapon.Init(*_player);
    if (auto* gun = weapon.Node().GetComponent<GunComponent>()) return *gun;
    // The spawned node has no owner yet, so it is destroyed before the failure leaves this method.
    Destroy(weapon.Node());
    throw Failure("Weapon {} spawned as Gun but don't have {} attached to it!", item.ToString(), "GunComponent");
}

void PlayerWeaponController::MountGun(GunComponent& gun) {
    if (!_currentHand) {
        _currentHand = _defaultHand->Spawn(_handHolder.Get());
        Log::Error("Player has no current hand, instantiating default");
    }
    // This must precede SetGun, which destroys the old gun. Afterwards CurrentGun would be the new
    // one, and the old gun's half rope would be out of reach.
    DestroyCurrentConnectionIfPresented();
    _currentHand->SetGun(gun, SpawnParts(gun.ItemComponent().WeaponSource()));
    UpdateClipIndicator();
}

void PlayerWeaponController::OnPointerUp(const PointerEvent& event) {
    if (!event.cancelled) TryShoot(event.position);
}

std::optional<CastHit> PlayerWeaponController::CastAt(Vec2 screenPosition) const {
    return Physics::CastSphere(_camera->ScreenPointToRay(screenPosition), _spherecastRadius, _maxRayLength, _mask);
}

void PlayerWeaponController::TryShoot(Vec2 screenPosition) {
    if (!_canShoot) return;
    const std::optional<CastHit> hit = CastAt(screenPosition);
    // A miss costs nothing: no animation, no haptic and no change to the gun's half rope.
    if (!hit) return;
    _lastHit = *hit;

    _currentHand->PlayShootAnimation();
    Rope& rope = CurrentGun()->MakeConnection(_lastHit);
    Extenstions::Play(_haptic);
    AddRope(rope);
    ShootRequested->Raise();
}

void PlayerWeaponController::OnRecoilEnded() {
    if (_canShoot && CurrentGun()) CurrentGun()->TryPrespawnAnchorPoint();
}

void PlayerWeaponController::AddRope(Rope& rope) {
    // What the rope was tied to may have untied it at once.
    if (!rope.CurrentConnection() || !_currentRopes.Add(rope)) return;
    rope.ConnectionDestroyed.Subscribe(this, &PlayerWeaponController::RemoveRope);
    // Half ropes count as well. With a limit of 5, a sixth rope makes the count 6, so the oldest
    // is destroyed and RemoveRope brings it back to 5. A second shot evicts nothing by itself, as
    // its rope left the set during the retie. The comparison is between a signed limit and a
    // count, which cmp_greater handles without converting a negative limit to a huge one.
    if (std::cmp_greater(_currentRopes.Count(), _maxRopesAtTheTime))
        _currentRopes.Elements().front()->DestroyConnectionAndReturnToPool();
    UpdateClipIndicator();
}

void PlayerWeaponController::RemoveRope(Rope& rope) {
    if (!_currentRopes.Remove(rope)) return;
    // Ropes are pooled, so a subscription left behind would still be there when the same rope is
    // tied again, and AddRope would add another.
    rope.ConnectionDestroyed.UnsubscribeAll(this);
    UpdateClipIndicator();
}

void PlayerWeaponController::UpdateClipIndicator() const {
    // With a limit of 5 and three ropes tied, one of them perhaps half, the indicator shows 2.
    if (const Ref<GunComponent> gun = CurrentGun())
        gun->SetClipIndicatorValue(_maxRopesAtTheTime - static_cast<int>(_currentRopes.Count()));
}

void PlayerWeaponController::DestoryActiveConnections() {
    PooledList<Ref<Rope>> ropes;
    // Each destroyed rope calls RemoveRope, which changes _currentRopes, so the loop below walks a
    // copy.
    for (const Ref<Rope>& rope : _currentRopes) ropes.push_back(rope);
    for (const Ref<Rope>& rope : ropes) {
        // One rope may take another with it.
        if (rope && _currentRopes.Contains(rope)) rope->DestroyConnectionAndReturnToPool();
    }
}

void PlayerWeaponController::DestroyCurrentConnectionIfPresented() {
    const Ref<GunComponent> gun = CurrentGun();
    if (!gun || !gun->CurrentRope()) return;
    gun->CurrentRope()->DestroyConnectionAndReturnToPool();
    gun->TryPrespawnAnchorPoint();
}

}  // namespace game
