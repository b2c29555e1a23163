/*
 * Builds the panel whenever it is enabled, then checks every frame whether a key or a touch should
 * show or hide it. `OnEnable` sets up the main tab, lets the content provider fill the panel, and
 * adds the console and the static buttons before it initializes the tabs. The provider calls back
 * into the building methods of the same class, which share `_currentGroup` and `_groupsStack` with
 * this code. If a root element is missing, the error is logged and nothing is built.
 */
#include "framework/debug_panel/debug_panel.h"

#include "engine/base/log.h"
#include "engine/devui/style/style_sheet.h"
#include "engine/platform/input.h"
#include "framework/core/delayed_call.h"
#include "framework/debug_panel/console/console_element.h"
#include "framework/debug_panel/content_provider.h"

namespace framework {
namespace {

const RegisterTypes<DebugPanel> kTypes;

constexpr const char* kConsoleName = "CONSOLE";
/// So that one long touch does not flip the panel straight back.
constexpr int kFramesAfterMultitouch = 20;

// Gives null after logging, so callers must check the result.
Element* Query(const Element& root, std::string_view name) {
    Element* found = root.Find(name);
    if (!found) Log::Error("Query element with name {} not found", name);
    return found;
}

}  // namespace

// Fills in only the name and leaves `enabled` as a default `Optional` has it, so the name is there
// for whoever turns the option on.
Optional<std::string> DebugPanel::BaseSettings::ConsoleSwitchedOff() {
    Optional<std::string> name;
    name.value = kConsoleName;
    return name;
}

void DebugPanel::BaseSettings::Describe(TypeBuilder<BaseSettings>& type) {
    type.Field("hideButton", &BaseSettings::hideButton);
    type.Field("activateWithMultitouch", &BaseSettings::activateWithMultitouch);
    type.Field("selectTabWithNameAtStart", &BaseSettings::selectTabWithNameAtStart);
    type.Field("mainTabName", &BaseSettings::mainTabName);
    type.Field("useConsoleTab", &BaseSettings::useConsoleTab);
    type.Field("hideAtStart", &BaseSettings::hideAtStart);
}

void DebugPanel::BindingSettings::Describe(TypeBuilder<BindingSettings>& type) {
    type.Field("_bindingName", &BindingSettings::_bindingName);
    type.Field("_allowToCreateNewGroups", &BindingSettings::_allowToCreateNewGroups);
}

void DebugPanel::Describe(TypeBuilder<DebugPanel>& type) {
    type.Field("_baseSettings", &DebugPanel::_baseSettings);
    type.Field("_useStaticBinding", &DebugPanel::_useStaticBinding);
    type.Field("_bindingSettings", &DebugPanel::_bindingSettings);
    type.Field("_currentStyleSheet", &DebugPanel::_currentStyleSheet);
    type.Field("_treeAsset", &DebugPanel::_treeAsset);
    type.Method("ToggleDrawing", &DebugPanel::ToggleDrawing);
}

void DebugPanel::OnEnable() {
    _uiDocument = Node().RequireComponent<ElementDocument>();
    _logger = Node().GetComponent<Logger>();
    _contentProvider = Node().RequireComponent<ContentProvider>();
    // When only the panel was enabled again, the document still holds the last build.
    _uiDocument->Rebuild();
    // A group that the last build left open would otherwise still be on the stack and receive the
    // new content.
    _groupsStack.clear();
    if (_currentStyleSheet) _uiDocument->Root().Parent()->AddStyleSheet(*_currentStyleSheet);
    if (!FindRoots()) return;

    // Must come before the provider runs: with no group open, `OpenGroup` dereferences
    // `_currentGroup`.
    _currentGroup = _mainTabGroup = AddTab(_baseSettings.mainTabName);
    _contentProvider->PopulateContent(*this);
    // A logger already on the object follows the console setting, so without the console tab it
    // stops collecting. A missing one is added by `AddConsole`.
    if (_logger) _logger->SetEnabled(_baseSettings.useConsoleTab);
    if (_baseSettings.useConsoleTab) AddConsole();
    CheckPairing();
    // Runs after the provider, so that a static button can join the tabs and groups which the
    // provider has made.
    if (_useStaticBinding) EnsureStaticBindings();

    // By now every tab of this build has been added. An unknown start name below selects nothing.
    TabElement::Initialize(*_tabsRoot);
    _baseSettings.selectTabWithNameAtStart.IfEnabled([this](const std::string& name) {
        if (TabElement* tab = TabElement::FirstOrDefault(*_tabsRoot, name)) tab->Select();
    });
    // This flips the visibility instead of setting it, so it relies on the root being visible at
    // this point.
    if (_baseSettings.hideAtStart) ToggleDrawing();
}

bool DebugPanel::FindRoots() {
    _contentRoot = Query(_uiDocument->Root(), "ContentContainer");
    // Searched for only when the first was found, so a non-null `_tabsRoot` means that both are
    // there, which is what the result tells.
    _tabsRoot = _contentRoot ? Query(_uiDocument->Root(), "TabsContainer") : nullptr;
    return bool(_tabsRoot);
}

GroupElement& DebugPanel::AddTab(const std::string& label) {
    auto& group = _contentRoot->AddNew<GroupElement>(GroupOptions::Vertical);
    _tabsRoot->AddNew<TabElement>(label, group);
    return group;
}

void DebugPanel::AddConsole() {
    GroupElement& group = AddTab(kConsoleName);
    group.SetName(kConsoleName);
    if (!_logger) _logger = Node().AddComponent<Logger>();
    auto& console = group.Content().AddNew<ConsoleElement>(*_logger);
    group.Tab->onSelect.Subscribe(this, [this, &console] {
        // The scroll runs later, when a rebuild may already have removed the console, hence the
        // `Ref` that is checked first.
        DelayedCall::WaitForFrame(*this, [shown = Ref(console)] {
            if (shown) shown->ScrollToBottom();
        });
    });
}

void DebugPanel::CheckPairing() const {
    // Both checks only log. The build goes on, and the next `OnEnable` resets the stack and the
    // current tab.
    if (!_groupsStack.empty()) Log::Error("EndGroup called less times than BeginGroup");
    if (_currentGroup != _mainTabGroup) Log::Error("Tab group were not closed with EndTabGroup");
}

void DebugPanel::OnFrame() {
    const Optional<Key>& key = _baseSettings.hideButton;
    // The touch test comes first because it also counts down its pause, which must go on in frames
    // where the key is pressed. Key and touch in the same frame toggle once, not twice.
    if (WasTouchedToToggle() || (key.enabled && DeviceInput::KeyWentDown(key.value))) ToggleDrawing();
}

bool DebugPanel::WasTouchedToToggle() {
    const Optional<int>& fingers = _baseSettings.activateWithMultitouch;
    if (!fingers.enabled) return false;
    // After a toggle by touch the next 20 frames only count down; the fingers are counted again in
    // the 21st.
    if (_afterMultitouchFrames > 0) {
        --_afterMultitouchFrames;
        return false;
    }
    // More fingers count as well: with 3 set, 4 also toggle.
    if (DeviceInput::TouchCount() < fingers.value) return false;
    _afterMultitouchFrames = kFramesAfterMultitouch;
    // Those fingers were for the panel: the game must not aim or shoot when they lift.
    DeviceInput::QueueReleaseAll();
    return true;
}

}  // namespace framework
