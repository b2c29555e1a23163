/*
 * Ties a tab button to the group that it shows. `Select` and `Deselect` both go through `Show`,
 * which changes the button's class and the group's visibility together, so the class alone records
 * which tab is chosen.
 */
#include "framework/debug_panel/tab_element.h"

#include "framework/debug_panel/style_classes.h"

namespace framework {

TabElement::TabElement(const std::string& label, GroupElement& content) : ButtonElement(label), _content(content) {
    SetName("Tab" + label);
    AddClass(StyleClasses::tab);
    content.Tab = this;
    Clicked().Subscribe(this, [this] {
        if (!selected()) Select();
    });
}

TabElement* TabElement::FirstOrDefault(const Element& tabsRoot, const std::string& name) {
    return tabsRoot.Find<TabElement>("Tab" + name);
}

void TabElement::Initialize(const Element& tabsRoot) {
    const std::vector<TabElement*> tabs = GetTabs(tabsRoot);
    // `Select` deselects only one tab, the first chosen one that it finds, so all are cleared here
    // beforehand.
    for (TabElement* tab : tabs) tab->Deselect();
    if (!tabs.empty()) tabs.front()->Select();
}

bool TabElement::selected() const {
    return HasClass(StyleClasses::selectedTab);
}

void TabElement::Select() {
    const auto isSelected = [](const TabElement& tab) { return tab.selected(); };
    // This must come before `Show(true)`, or the search could find this very tab and deselect it.
    if (TabElement* previous = Parent() ? Parent()->FindIf<TabElement>(isSelected) : nullptr) previous->Deselect();
    Show(true);
    onSelect.Raise();
}

void TabElement::Show(bool isSelected) {
    SetClass(StyleClasses::selectedTab, isSelected);
    StyleClasses::SetHidden(*_content, !isSelected);
    _content->SetEnabled(isSelected);
}

}  // namespace framework
