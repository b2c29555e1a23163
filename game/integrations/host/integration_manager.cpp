/*
 * Fills the whole list before the first `Init` runs, so an integration can already find a later
 * one through `GetIntegration`, though that one is not started yet.
 */
#include "game/integrations/host/integration_manager.h"

#include "engine/scene/scene_object.h"

namespace game {
namespace {

const RegisterTypes<IntegrationManager> kTypes;

}  // namespace

void IntegrationManager::Describe(TypeBuilder<IntegrationManager>& type) {
    type.Field("_levelNumber", &IntegrationManager::_levelNumber);
}

void IntegrationManager::OnCreate() {
    Node().CollectComponentsInChildren<IntegrationInstance<>>(_instances);
    for (const auto& instance : _instances) instance->Init(*this);
}

}  // namespace game
