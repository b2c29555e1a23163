#pragma once

#include <string>
#include <vector>

#include "engine/devui/elements/button_element.h"
#include "framework/debug_panel/group_element.h"

namespace framework {

/// A button, named "Tab" plus its label, that shows its group in place of those of its sibling tabs.
class TabElement : public ButtonElement {
public:
    TabElement(const std::string& label, GroupElement& content);

    static std::vector<TabElement*> GetTabs(const Element& tabsRoot) { return tabsRoot.FindAll<TabElement>(); }
    /// The tab with that label, or null.
    static TabElement* FirstOrDefault(const Element& tabsRoot, const std::string& name);
    /// Deselects all the tabs, and selects the first.
    static void Initialize(const Element& tabsRoot);

    bool selected() const;
    void Select();
    void Deselect() { Show(false); }

    CallbackList<> onSelect;

private:
    void Show(bool isSelected);

    Ref<GroupElement> _content;
};

}  // namespace framework
