/*
 * Builds the box for a group of controls from its option flags. The constructor decides once
 * whether `_expander` exists; `SetExpanded` goes by that.
 */
#include "framework/debug_panel/group_element.h"

#include "engine/devui/elements/label_element.h"
#include "framework/debug_panel/style_classes.h"

namespace framework {

GroupElement::GroupElement(GroupOptions options, const std::string& label) : Element("Group" + label) {
    // Adding a flag that is already there changes nothing: options 5 hold Expandable, as 5 | 4 is
    // 5, but not Vertical, as 5 | 2 is 7.
    const auto has = [options](GroupOptions option) { return (options | option) == options; };
    AddClass(StyleClasses::group);
    SetClass(StyleClasses::borderless, has(GroupOptions::Borderless));

    if (has(GroupOptions::Expandable)) {
        _expander = AddNew<FoldoutElement>(label);
        _expander->SetName("Expander");
        _expander->AddClass(StyleClasses::expander);
    } else if (!label.empty()) {
        AddNew<LabelElement>(label).SetName("Label");
    }

    // The group's own `Content()` cannot serve here, as it dereferences the very field that is
    // being set.
    _contentContainer = (_expander ? _expander->Content() : *this).AddNew("ContentContainer");
    _contentContainer->SetClass(StyleClasses::verticalGroup, has(GroupOptions::Vertical));
    _contentContainer->SetClass(StyleClasses::horizontalGroup, has(GroupOptions::Horizontal));
}

GroupElement* GroupElement::GetFromTab(const TabElement& tab, const Element& root) {
    return root.FindIf<GroupElement>([&](const GroupElement& group) { return group.Tab == &tab; });
}

void GroupElement::SetExpanded(bool expanded) {
    if (_expander) _expander->SetOpen(expanded);
}

}  // namespace framework
