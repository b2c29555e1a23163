#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/devui/element_document.h"
#include "engine/devui/elements/dropdown_element.h"
#include "engine/devui/elements/toggle_element.h"
#include "engine/platform/key.h"
#include "engine/scene/scene_object.h"
#include "framework/core/values/optional.h"
#include "framework/debug_panel/binding/debug_panel_button_attribute.h"
#include "framework/debug_panel/console/logger.h"
#include "framework/debug_panel/tab_element.h"

namespace framework {

class ContentProvider;

/// The developer's overlay: a tab of commands from the `ContentProvider` on its object, bound static commands, and a
/// console over the `Logger` there. A key or several fingers show and hide it. It is built afresh whenever it is
/// enabled, into the `ElementDocument` on its object, which must have a "ContentContainer" and a "TabsContainer".
class DebugPanel : public Component {
public:
    struct BaseSettings {
        static void Describe(TypeBuilder<BaseSettings>& type);
        static BaseSettings Default() { return {}; }

        Optional<Key> hideButton{Key::Escape};
        /// How many fingers.
        Optional<int> activateWithMultitouch{3};
        Optional<std::string> selectTabWithNameAtStart = ConsoleSwitchedOff();
        std::string mainTabName = "COMMANDS";
        bool useConsoleTab = true;
        bool hideAtStart = true;

    private:
        static Optional<std::string> ConsoleSwitchedOff();
    };

    struct BindingSettings {
        static void Describe(TypeBuilder<BindingSettings>& type);
        static BindingSettings Default() { return {}; }

        std::string _bindingName = "DebugPanel";
        bool _allowToCreateNewGroups = true;
    };

    static void Describe(TypeBuilder<DebugPanel>& type);

    // Building. Everything goes into the group that was begun last, or else into the current tab.
    // Calls that do not pair up are logged, and give null.

    GroupElement& BeginGroup(GroupOptions options, const std::string& name = {}, bool expanded = true);
    /// Only for a real `bool`: a text would otherwise be taken for one.
    template <std::same_as<bool> Bool>
    GroupElement& BeginGroup(GroupOptions options, Bool expanded) {
        return BeginGroup(options, {}, expanded);
    }
    GroupElement* EndGroup();
    GroupElement* BeginTabGroup(const std::string& tabName);
    GroupElement* EndTabGroup();

    static std::unique_ptr<ButtonElement> CreateButton(const std::string& text, Callback<> action);
    ButtonElement& AddButton(const std::string& text, Callback<> action);
    /// Runs `action` again and again while held. The times are seconds.
    ButtonElement& AddRepeatButton(const std::string& text, Callback<> action, float delay = 0.5f,
                                   float interval = 0.1f);
    ToggleElement& AddToggle(const std::string& text, bool value, Callback<bool> action);
    LabelElement& AddLabel(const std::string& text);
    /// The choices are asked for again at every press.
    DropdownElement& AddDropdown(const std::string& label, std::function<std::vector<std::string>()> choicesGetter,
                                 Callback<int> action, int defaultIndex);
    template <class T>
    T& AddElement(std::unique_ptr<T> element) {
        return OpenGroup().AddContent(std::move(element));
    }

    void EnsureStaticBindings();
    void EnsureBinding(const DebugPanelButtonAttribute& attribute, const MethodInfo& method);

    bool IsDrawing() const { return _uiDocument->Root().IsVisible(); }
    void ToggleDrawing() { _uiDocument->Root().SetVisible(!IsDrawing()); }

    void OnEnable() override;
    void OnFrame() override;

private:
    GroupElement& OpenGroup() const { return _groupsStack.empty() ? *_currentGroup : *_groupsStack.back(); }
    bool FindRoots();
    GroupElement& AddTab(const std::string& label);
    void AddConsole();
    void CheckPairing() const;
    GroupElement& GroupOfTab(const std::string& label) const;
    bool WasTouchedToToggle();

    BaseSettings _baseSettings;
    bool _useStaticBinding = true;
    BindingSettings _bindingSettings;
    Ref<StyleSheet> _currentStyleSheet;
    /// Not read: the document has its own.
    Ref<ElementTree> _treeAsset;

    Ref<ElementDocument> _uiDocument;
    Ref<Logger> _logger;
    Ref<ContentProvider> _contentProvider;
    Ref<Element> _tabsRoot;
    Ref<Element> _contentRoot;
    std::vector<Ref<GroupElement>> _groupsStack;
    Ref<GroupElement> _mainTabGroup;
    Ref<GroupElement> _currentGroup;
    int _afterMultitouchFrames = 0;
};

}  // namespace framework
