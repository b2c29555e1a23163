/*
 * Registers the settings type and describes its stored fields by name: the switches for the init
 * sequence and the graph managers, the init graph, and the manager list.
 */
#include "framework/scene_flow/world_graph_project_settings.h"

namespace framework {
namespace {

const RegisterTypes<WorldGraphProjectSettings> kTypes;

}  // namespace

void WorldGraphProjectSettings::Describe(TypeBuilder<WorldGraphProjectSettings>& type) {
    type.Field("_executeInitSequence", &WorldGraphProjectSettings::_executeInitSequence);
    type.Field("_initGraph", &WorldGraphProjectSettings::_initGraph);
    type.Field("_useGraphManagers", &WorldGraphProjectSettings::_useGraphManagers);
    type.Field("_managers", &WorldGraphProjectSettings::_managers);
}

}  // namespace framework
