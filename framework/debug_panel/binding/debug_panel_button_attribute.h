#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/framework.h"

namespace framework {

/// Makes a described static method a button of the debug panel, once the "DebugPanel" settings list it:
///
///     type.StaticMethod("Refill", &Cheats::Refill).Attribute(DebugPanelButtonAttribute("Player/Refill ammo"));
///
/// A path is the groups from the outside in, and then the button's text.
struct DebugPanelButtonAttribute {
    using Groups = std::vector<std::string>;

    DebugPanelButtonAttribute() = default;
    explicit DebugPanelButtonAttribute(std::string_view path) { Init("", "", path); }
    DebugPanelButtonAttribute(std::string tab, std::string_view path) { Init("", std::move(tab), path); }
    DebugPanelButtonAttribute(std::string debugPanelName, std::string tab, std::string_view path) {
        Init(std::move(debugPanelName), std::move(tab), path);
    }
    DebugPanelButtonAttribute(Groups groups, std::string buttonName)
        : DebugPanelButtonAttribute("", "", std::move(groups), std::move(buttonName)) {}
    DebugPanelButtonAttribute(std::string tabName, Groups groups, std::string buttonName)
        : DebugPanelButtonAttribute("", std::move(tabName), std::move(groups), std::move(buttonName)) {}
    DebugPanelButtonAttribute(std::string debugPanelName, std::string tabName, Groups groups, std::string buttonName);

    /// Splits `slashedPath` at "/", dropping empty pieces.
    void Init(std::string panelName, std::string tabName, std::string_view slashedPath);

    /// The binding name of the panel; empty for any panel that has no buttons of its own.
    std::string debugPanelName;
    /// Empty, or unknown, for the first tab.
    std::string tab;
    std::vector<std::string> path;
    bool AllowToCreateGroups = true;
    bool PreferHorizontalGroups = false;
};

}  // namespace framework
