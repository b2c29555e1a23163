#pragma once

#include <string>
#include <vector>

#include "framework/core/services/project_settings_asset.h"

namespace framework {

/// Names a static method of a registered type.
struct SerializableMethodInfo {
    static void Describe(TypeBuilder<SerializableMethodInfo>& builder);

    /// The layer that declares the type, such as "game".
    std::string library;
    std::string type;
    std::string method;
};

/// The static methods that are buttons of the debug panel.
class DebugPanelProjectSettings : public ProjectSettingsAsset<DebugPanelProjectSettings> {
public:
    static constexpr ProjectSettingsAttribute kSection{"DebugPanel", true};

    static void Describe(TypeBuilder<DebugPanelProjectSettings>& type);

    const std::vector<SerializableMethodInfo>& StaticBindedMethods() const { return _staticBindedMethods; }

private:
    std::vector<SerializableMethodInfo> _staticBindedMethods;
};

}  // namespace framework
