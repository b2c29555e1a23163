#pragma once

#include <vector>

#include "framework/core/services/project_settings_asset.h"
#include "framework/core/services/sub_system.h"

namespace framework {

/// The run's services, in the order in which they start and stop.
class SubSystemsProjectSettings : public ProjectSettingsAsset<SubSystemsProjectSettings> {
public:
    static constexpr ProjectSettingsAttribute kSection{"SubSystems"};

    static void Describe(TypeBuilder<SubSystemsProjectSettings>& type) {
        type.Field("_subSystems", &SubSystemsProjectSettings::_subSystems);
    }

    auto begin() const { return _subSystems.begin(); }
    auto end() const { return _subSystems.end(); }

private:
    std::vector<Ref<SubSystem>> _subSystems;
};

}  // namespace framework
