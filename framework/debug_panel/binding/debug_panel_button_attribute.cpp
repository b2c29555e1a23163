/*
 * Brings each way of naming a button down to one form: a `path` whose last element is the button's
 * text and whose earlier ones are its groups.
 */
#include "framework/debug_panel/binding/debug_panel_button_attribute.h"

namespace framework {

DebugPanelButtonAttribute::DebugPanelButtonAttribute(std::string debugPanelName, std::string tabName, Groups groups,
                                                     std::string buttonName)
    : debugPanelName(std::move(debugPanelName)), tab(std::move(tabName)), path(std::move(groups)) {
    path.push_back(std::move(buttonName));
}

void DebugPanelButtonAttribute::Init(std::string panelName, std::string tabName, std::string_view slashedPath) {
    debugPanelName = std::move(panelName);
    tab = std::move(tabName);
    path.clear();
    // "Player//Refill ammo" gives "Player" and "Refill ammo"; the empty piece between the slashes
    // is dropped.
    while (!slashedPath.empty()) {
        const std::string_view piece = slashedPath.substr(0, slashedPath.find('/'));
        if (!piece.empty()) path.emplace_back(piece);
        // The slash goes with its piece. The last piece has none, so the count is capped: "Refill"
        // would ask for 7 of 6 characters.
        slashedPath.remove_prefix(std::min(piece.size() + 1, slashedPath.size()));
    }
}

}  // namespace framework
