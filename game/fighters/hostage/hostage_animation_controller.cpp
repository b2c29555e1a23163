/*
 * Registers the hostage's animator module with the type system and binds its animator reference
 * and three trigger names as fields, so the names can differ from the header's defaults.
 */
#include "game/fighters/hostage/hostage_animation_controller.h"

namespace game {
namespace {

const RegisterTypes<HostageAnimationController> kTypes;

}  // namespace

void HostageAnimationController::Describe(TypeBuilder<HostageAnimationController>& type) {
    type.Field("_controller", &HostageAnimationController::_controller);
    type.Field("_helpTrigger", &HostageAnimationController::_helpTrigger);
    type.Field("_happyTrigger", &HostageAnimationController::_happyTrigger);
    type.Field("_runTrigger", &HostageAnimationController::_runTrigger);
}

}  // namespace game
