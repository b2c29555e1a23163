/*
 * Describes the settings list and the three texts of each entry under fixed field names. The
 * entries stay mere names here; `DebugPanelStaticBinder` looks up the methods behind them.
 */
#include "framework/debug_panel/binding/debug_panel_project_settings.h"

namespace framework {
namespace {

const RegisterTypes<DebugPanelProjectSettings> kTypes;

}  // namespace

void SerializableMethodInfo::Describe(TypeBuilder<SerializableMethodInfo>& builder) {
    builder.Field("library", &SerializableMethodInfo::library);
    builder.Field("type", &SerializableMethodInfo::type);
    builder.Field("method", &SerializableMethodInfo::method);
}

void DebugPanelProjectSettings::Describe(TypeBuilder<DebugPanelProjectSettings>& type) {
    type.Field("_staticBindedMethods", &DebugPanelProjectSettings::_staticBindedMethods);
}

}  // namespace framework
