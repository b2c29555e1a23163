/*
 * Applies gravity and the layer rules to the current world when the asset is enabled. Later edits
 * to the fields reach the world only through another `OnEnable`.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

const RegisterTypes<PhysicsSettings> kTypes;

}  // namespace

void PhysicsSettings::LayerRule::Describe(TypeBuilder<LayerRule>& type) {
    type.Field("layer", &LayerRule::layer);
    type.Field("ignores", &LayerRule::ignores);
}

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("layerRules", &PhysicsSettings::layerRules);
}

void PhysicsSettings::OnEnable() {
    Physics::SetGravity(gravity);
    // Rules only add ignored pairs; a pair that no rule names keeps its present state.
    for (const LayerRule& rule : layerRules) Physics::IgnoreLayers(rule.layer, rule.ignores);
}

}  // namespace engine
