/*
 * Turns the names in the settings into callable buttons, grouped by panel name. `Init_Build` fills
 * one shared map at start-up, and both getters only read that map, so they show what its latest
 * run found.
 */
#include "framework/debug_panel/binding/debug_panel_static_binder.h"

#include "engine/scene/startup_hook.h"

namespace framework {
namespace {

const StartupHook kBind{LoadPhase::AfterCodeLoad, &DebugPanelStaticBinder::Init_Build};

}  // namespace

void DebugPanelStaticBinder::Init_Build() {
    // Without this, a second run would add each button again.
    _panelToAttributes->Clear();
    for (const SerializableMethodInfo& entry : DebugPanelProjectSettings::Require().StaticBindedMethods()) {
        const TypeInfo* type = TypeRegistry::Find(entry.type);
        const MethodInfo* method =
            type && type->library == entry.library ? type->FindMethod(nullptr, entry.method).info : nullptr;
        const auto* attribute =
            method && method->isStatic ? method->FindAttribute<DebugPanelButtonAttribute>() : nullptr;
        // An attribute made from a path alone has an empty panel name, so its button lands under
        // the empty key.
        if (attribute) (*_panelToAttributes)[attribute->debugPanelName].push_back({attribute, method, type});
    }
}

std::span<const DebugPanelStaticBinder::StaticBindedButton> DebugPanelStaticBinder::GetBindingsForPanel(
    const std::string& panelName) {
    // The first list found wins and the two are never merged: a panel with a single button of its
    // own gets none of those under the empty name. The span points into the map, so it must not be
    // kept across another `Init_Build`.
    for (const std::string& name : {panelName, std::string()}) {
        if (const auto* buttons = _panelToAttributes->Find(name)) return *buttons;
    }
    return {};
}

std::vector<SerializableMethodInfo> DebugPanelStaticBinder::GetSerializableMethods() {
    std::vector<SerializableMethodInfo> methods;
    for (const auto& [panel, buttons] : *_panelToAttributes) {
        for (const StaticBindedButton& button : buttons) {
            methods.push_back({button.declaringType->library, button.declaringType->name, button.info->name});
        }
    }
    return methods;
}

}  // namespace framework
