/*
 * Keeps one gun and its parts mounted on the bones of an animated hand. OnCreate prepares the
 * event receiver, the parameter ids and the map from bone to holder, which the other methods need,
 * so it has to run first. SetGun then swaps everything mounted and takes the animator controller
 * from the weapon item.
 */
#include "game/level_play/weapon/hand_item_component.h"

#include "engine/scene/destroy.h"
#include "game/fighters/character/gun_holder.h"
#include "game/level_play/weapon/gun_component.h"
#include "game/progression/items/weapon_item.h"

namespace game {

namespace {
const RegisterTypes<HandItemComponent> kTypes;
}

void HandItemComponent::Describe(TypeBuilder<HandItemComponent>& type) {
    type.Field("_animator", &HandItemComponent::_animator).Field("_aimingAxis", &HandItemComponent::_aimingAxis);
    type.Field("_shootTrigger", &HandItemComponent::_shootTrigger);
    type.Field("_speedFloat", &HandItemComponent::_speedFloat).Field("_jumpBool", &HandItemComponent::_jumpBool);
}

void HandItemComponent::OnCreate() {
    SceneObject& animated = _animator->Node();
    _animationEventsReceiver = animated.GetComponent<HandAnimationEventsReceiver>();
    // The receiver has to sit on the animator's own node, which may not be this one. It is added
    // there if the rig has none, so Shooted and RecoilEnded can count on it.
    if (!_animationEventsReceiver) _animationEventsReceiver = animated.AddComponent<HandAnimationEventsReceiver>();
    _shootTriggerHash = AnimatorParameterId(_shootTrigger);
    _speedFloatHash = AnimatorParameterId(_speedFloat);
    _jumpBoolHash = AnimatorParameterId(_jumpBool);
    _gunHolders = GunHolder::CollectHolders(Node());
}

void HandItemComponent::SetGun(GunComponent& gun, std::span<const WeaponPart> parts) {
    // The old gun is in this list too and is destroyed with its parts, so the gun passed in must
    // not be the one mounted here.
    for (const WeaponPart& old : _currentWeaponParts) Destroy(old.Part);
    _currentWeaponParts.clear();

    const WeaponItem& weapon = gun.ItemComponent().WeaponSource();
    Mount({gun.Node(), weapon.WeaponTemplate().Bone});
    for (const WeaponPart& part : parts) Mount(part);
    _currentGun = gun;
    _animator->SetController(weapon.HandAnimatorContorller());
}

void HandItemComponent::Mount(const WeaponPart& part) {
    const Ref<GunHolder>* holder = _gunHolders.Find(part.Bone);
    if (!holder) throw Failure("No weapon holder defined for bone {}", BoneName(part.Bone));
    part.Part->SetParent(&(*holder)->Node(), Keep::LocalPose);
    part.Part->SetLocalPose(Vec3(0), Quat());
    // Whatever offset or scale a part was spawned with is dropped: the holder alone places it.
    part.Part->SetLocalScale(Vec3(1));
    _currentWeaponParts.push_back(part);
}

void HandItemComponent::SetWalkingSpeed(float speed) {
    _targetSpeed = Clamp01(speed);
    _animator->SetFloat(_speedFloatHash, _targetSpeed);
}

}  // namespace game
