/*
 * Sets the object's active state whenever the component is enabled, from the iOS flag on iOS and
 * from the other flag on every other platform.
 */
#include "game/integrations/adverts/widgets/disable_at_platform.h"

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

const RegisterTypes<DisableAtPlatform> kTypes;

}  // namespace

void DisableAtPlatform::Describe(TypeBuilder<DisableAtPlatform>& type) {
    type.Field("_andorid", &DisableAtPlatform::_andorid);
    type.Field("_ios", &DisableAtPlatform::_ios);
}

void DisableAtPlatform::OnEnable() {
    Node().SetActive(!(Device::Platform() == PhonePlatform::Ios ? _ios : _andorid));
}

}  // namespace game
