/*
 * Puts content into the panel in two ways. The calls of a content provider add to the innermost
 * open group, or to the current tab when none is open, so their result depends on the order of the
 * begin and end calls. Static bindings ignore that state: `EnsureBinding` finds its place by tab
 * name and group path, reusing groups that exist and creating others where allowed.
 */
#include "engine/base/log.h"
#include "engine/base/text/letters.h"
#include "framework/debug_panel/binding/debug_panel_static_binder.h"
#include "framework/debug_panel/debug_panel.h"
#include "framework/debug_panel/style_classes.h"

namespace framework {
namespace {

// For example, 0.5 seconds become 500 ms.
std::chrono::milliseconds WholeMilliseconds(float seconds) {
    return std::chrono::milliseconds(ToInt(seconds * 1000));
}

}  // namespace

GroupElement& DebugPanel::BeginGroup(GroupOptions options, const std::string& name, bool expanded) {
    // Added before it goes on the stack, so that it lands in the group that was open until now.
    // The other way round, `OpenGroup` would give the new group itself as its own parent.
    GroupElement& group = AddElement(std::make_unique<GroupElement>(options, name));
    group.SetExpanded(expanded);
    _groupsStack.emplace_back(group);
    return group;
}

GroupElement* DebugPanel::EndGroup() {
    if (_groupsStack.empty()) {
        Log::Error("EndGroup called more times than BeginGroup");
        return nullptr;
    }
    GroupElement* group = _groupsStack.back().Get();
    _groupsStack.pop_back();
    return group;
}

GroupElement* DebugPanel::BeginTabGroup(const std::string& tabName) {
    // An open group would go on taking the content, since the stack has precedence over the
    // current tab in `OpenGroup`.
    if (!_groupsStack.empty()) {
        Log::Error("BeginTabGroup can only be called inside of root group (When all child groups are closed)");
        return nullptr;
    }
    _currentGroup = AddTab(tabName);
    return _currentGroup.Get();
}

GroupElement* DebugPanel::EndTabGroup() {
    // Gives the group just left and makes the main tab current. Tabs do not nest: whichever was
    // begun last, the way back leads to the main one.
    return std::exchange(_currentGroup, _mainTabGroup).Get();
}

// Makes the button without placing it, because `AddButton` puts it into the open group and
// `EnsureBinding` into a group found by path.
std::unique_ptr<ButtonElement> DebugPanel::CreateButton(const std::string& text, Callback<> action) {
    auto button = std::make_unique<ButtonElement>(text);
    button->AddClass(StyleClasses::button);
    button->Clicked().Subscribe(std::move(action));
    return button;
}

ButtonElement& DebugPanel::AddButton(const std::string& text, Callback<> action) {
    return AddElement(CreateButton(text, std::move(action)));
}

ButtonElement& DebugPanel::AddRepeatButton(const std::string& text, Callback<> action, float delay, float interval) {
    auto& button =
        OpenGroup().Content().AddNew<RepeatButtonElement>(text, WholeMilliseconds(delay), WholeMilliseconds(interval));
    button.AddClass(StyleClasses::button);
    button.Clicked().Subscribe(std::move(action));
    return button;
}

ToggleElement& DebugPanel::AddToggle(const std::string& text, bool value, Callback<bool> action) {
    auto& toggle = OpenGroup().Content().AddNew<ToggleElement>(text, value);
    toggle.AddClass(StyleClasses::toggle);
    toggle.Changed().Subscribe(std::move(action));
    return toggle;
}

LabelElement& DebugPanel::AddLabel(const std::string& text) {
    return OpenGroup().Content().AddNew<LabelElement>(text);
}

DropdownElement& DebugPanel::AddDropdown(const std::string& label,
                                         std::function<std::vector<std::string>()> choicesGetter, Callback<int> action,
                                         int defaultIndex) {
    // The getter is asked here for the first choices and is moved into the handler only
    // afterwards; a moved-from function could not be relied on for this call.
    auto& dropdown = OpenGroup().Content().AddNew<DropdownElement>(label, choicesGetter(), defaultIndex);
    dropdown.AddClass(StyleClasses::dropdown);
    dropdown.Pressed().Subscribe(&dropdown,
                                 [&dropdown, getter = std::move(choicesGetter)] { dropdown.SetChoices(getter()); });
    dropdown.Changed().Subscribe(std::move(action));
    return dropdown;
}

void DebugPanel::EnsureStaticBindings() {
    for (const auto& button : DebugPanelStaticBinder::GetBindingsForPanel(_bindingSettings._bindingName)) {
        EnsureBinding(*button.attribute, *button.info);
    }
}

// Looks for the tab under "Tab" plus its label, ignoring case: "cheats" finds a tab named
// "TabCheats". When there is no such tab, or it has no group, the main tab's group is used.
GroupElement& DebugPanel::GroupOfTab(const std::string& label) const {
    const auto isNamed = [name = "Tab" + label](const TabElement& tab) { return EqualsIgnoringCase(tab.Name(), name); };
    const TabElement* tab = _tabsRoot->FindIf<TabElement>(isNamed);
    GroupElement* group = tab ? GroupElement::GetFromTab(*tab, *_contentRoot) : nullptr;
    return group ? *group : *_mainTabGroup;
}

void DebugPanel::EnsureBinding(const DebugPanelButtonAttribute& attribute, const MethodInfo& method) {
    const std::vector<std::string>& path = attribute.path;
    // The attribute and the panel must both allow it; either one can forbid new groups.
    const bool mayCreate = attribute.AllowToCreateGroups && _bindingSettings._allowToCreateNewGroups;
    const GroupOptions options = attribute.PreferHorizontalGroups ? GroupOptions::Horizontal : GroupOptions::None;

    GroupElement* group = &GroupOfTab(attribute.tab);
    // The last piece is the button's text, so the walk stops before it: "Player/Weapons/Refill"
    // passes "GroupPlayer" and "GroupWeapons". Writing `i + 1 < size` also copes with an empty
    // path, where `size() - 1` would wrap round to a huge number.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        GroupElement* inner = group->Find<GroupElement>("Group" + path[i]);
        if (!inner && !mayCreate) {
            // Nothing is left half built: this is reached only when groups may not be created, so
            // the steps before it merely found existing ones.
            return Log::Error("Missing hierarchy for Tab{}/{}. You might want to enable _allowToCreateNewGroups",
                              attribute.tab, fmt::join(path, "/"));
        }
        group = inner ? inner : &group->Content().AddNew<GroupElement>(options, path[i]);
    }
    // Without a path, or with an empty last piece, the button shows the method's own name.
    const std::string& text = path.empty() || path.back().empty() ? method.name : path.back();
    // The handler keeps a reference to `method`, not a copy, so the description must outlive the
    // button. Those from `DebugPanelStaticBinder` last as long as the process.
    group->AddContent(CreateButton(text, {this, [&method] { method.invoke(nullptr, nullptr); }}));
}

}  // namespace framework
