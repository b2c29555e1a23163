#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/collections/ordered_map.h"
#include "framework/debug_panel/binding/debug_panel_button_attribute.h"
#include "framework/debug_panel/binding/debug_panel_project_settings.h"

namespace framework {

/// Finds the methods that the "DebugPanel" settings list, once a run, and keeps them by the panel that they are for.
class DebugPanelStaticBinder {
public:
    /// It points into type descriptions, which last as long as the process.
    struct StaticBindedButton {
        void Invoke() const { info->invoke(nullptr, nullptr); }

        const DebugPanelButtonAttribute* attribute;
        const MethodInfo* info;
        const TypeInfo* declaringType;
    };

    using PanelToAttributes = OrderedMap<std::string, std::vector<StaticBindedButton>>;

    /// The start-up hook. An entry whose type, static method or attribute cannot be found is skipped.
    static void Init_Build();
    /// Those for the panel; when it has none, those for no panel in particular.
    static std::span<const StaticBindedButton> GetBindingsForPanel(const std::string& panelName);
    static std::vector<SerializableMethodInfo> GetSerializableMethods();

private:
    static inline RunScoped<PanelToAttributes> _panelToAttributes;
};

}  // namespace framework
