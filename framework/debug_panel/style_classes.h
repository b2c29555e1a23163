/*
 * Keeps the debug panel's class names in one place, so that the code that sets a class and the
 * code that tests for it share one spelling. Two helpers show or hide an element through `hidden`
 * alone.
 */
#pragma once

#include "engine/devui/elements/element.h"
#include "framework/framework.h"

namespace framework {

/// The class names that the debug panel's style sheet styles.
struct StyleClasses {
    static constexpr const char* horizontalGroup = "debug-panel-horizontal";
    static constexpr const char* verticalGroup = "debug-panel-vertical";
    static constexpr const char* button = "debug-panel-button";
    static constexpr const char* toggle = "debug-panel-toggle";
    static constexpr const char* dropdown = "debug-panel-dropdown";
    static constexpr const char* group = "debug-panel-group";
    static constexpr const char* expander = "debug-panel-group-expander";
    static constexpr const char* tab = "debug-panel-tab";
    // This is state as well as looks: `TabElement::selected` reads it back to learn whether a tab
    // is chosen.
    static constexpr const char* selectedTab = "debug-panel-selected-tab";
    static constexpr const char* hidden = "hidden";
    static constexpr const char* console = "debug-panel-console";
    static constexpr const char* borderless = "borderless";

    static void SetHidden(Element& element, bool isHidden) { element.SetClass(hidden, isHidden); }
    // The outcome depends on the present state, whereas `SetHidden` is told which state to reach.
    static void ToggleHidden(Element& element) { element.ToggleClass(hidden); }
};

}  // namespace framework
