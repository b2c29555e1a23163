/*
 * Draws a column of buttons and labels over the level manager and logs the manager's events.
 * Enabling subscribes Draw to the immediate GUI pass and small logging closures to the static
 * events of WorldGraphManager; disabling removes them. The component keeps no state, so each pass
 * asks the manager afresh what is loaded.
 */
#include "framework/scene_flow/controls/world_graph_manager_gui.h"

#include "engine/base/log.h"
#include "framework/scene_flow/world_graph_manager.h"

namespace framework {
namespace {

const RegisterTypes<WorldGraphManagerGUI> kTypes;

// Null gives an empty name, so labels can be drawn while nothing is loaded. The cast makes both
// branches a view, so that no temporary string is built from them for the result to outlive.
std::string_view NameOf(const Object* object) {
    return object ? std::string_view(object->Name()) : "";
}

std::string_view NameOf(const Scene* scene) {
    return scene ? scene->Name() : "";
}

// The handle may be null and then prints as nothing. The rest is appended as it stands, so a
// caller brings its own separator, as in ", scene X".
void LogEvent(const WorldGraphManager& manager, std::string_view what, const SceneHandle* handle,
              std::string_view rest) {
    Log::Info("<b><color=yellow>{}</color></b>: {}. Handle {}{}", manager.Name(), what,
              handle ? handle->ToString() : "", rest);
}

// The closure keeps the pointer, not a copy of the text, so the argument must outlive the
// subscription; string literals do.
auto Report(const char* what) {
    return [what](WorldGraphManager& manager, SceneHandle* handle) { LogEvent(manager, what, handle, ""); };
}

// For the events that also pass a scene, which may be null and then shows an empty name.
auto ReportWithScene(const char* what) {
    return [what](WorldGraphManager& manager, SceneHandle* handle, Scene* scene) {
        LogEvent(manager, what, handle, fmt::format(", scene {}", NameOf(scene)));
    };
}

}  // namespace

void WorldGraphManagerGUI::OnEnable() {
    ImmediateGui::Pass().Subscribe(this, &WorldGraphManagerGUI::Draw);
    WorldGraphManager::Level->BeforeLoad.Subscribe(this, Report("Before level loaded"));
    WorldGraphManager::Level->AfterLoad.Subscribe(this, ReportWithScene("After level loaded"));
    WorldGraphManager::Environment->BeforeLoad.Subscribe(this, Report("Before environment loaded"));
    WorldGraphManager::Environment->AfterLoad.Subscribe(this, ReportWithScene("After environment loaded"));
    WorldGraphManager::BeforeLevelCompletion->Subscribe(this, ReportWithScene("Before level completed"));
    WorldGraphManager::AfterLevelCompletion->Subscribe(this, ReportWithScene("After level completed"));
    WorldGraphManager::BeforeLevelReload->Subscribe(this, ReportWithScene("Before level reload"));
}

// Mirrors OnEnable: an event subscribed there needs its removal here, or it would still call a
// disabled component, and enabling again would log it twice.
void WorldGraphManagerGUI::OnDisable() {
    ImmediateGui::Pass().UnsubscribeAll(this);
    for (SceneWorkflow* workflow : {&*WorldGraphManager::Level, &*WorldGraphManager::Environment}) {
        workflow->BeforeLoad.UnsubscribeAll(this);
        workflow->AfterLoad.UnsubscribeAll(this);
    }
    WorldGraphManager::BeforeLevelCompletion->UnsubscribeAll(this);
    WorldGraphManager::AfterLevelCompletion->UnsubscribeAll(this);
    WorldGraphManager::BeforeLevelReload->UnsubscribeAll(this);
}

void WorldGraphManagerGUI::Draw(ImmediateGui& gui) {
    Rect rect{50, 50, 800, 100};
    // Moves down before it returns a copy, so the first row is at y = 160, the next at 270, and
    // the eighth and last at 930. Rows are 100 high, which leaves a gap of 10.
    const auto nextRow = [&rect] { return rect.y += 110, rect; };
    const auto label = [&](std::string_view caption, std::string_view name) {
        gui.Label(nextRow(), fmt::format("{}{}", caption, name), Defaults::lableStyle);
    };

    // Buttons come before the labels, so what a click changes at once is already shown by the
    // labels of the same pass.
    if (gui.Button(nextRow(), "Load next", Defaults::buttonStyle)) WorldGraphManager::TryLoadNextLevel();
    if (gui.Button(nextRow(), "Reload", Defaults::buttonStyle)) WorldGraphManager::TryReloadLevel();
    if (gui.Button(nextRow(), "Complete", Defaults::buttonStyle)) WorldGraphManager::TryCompleteLevel();
    label("Loaded level scene: ", NameOf(WorldGraphManager::Level->Scene()));
    label("Loaded level handle: ", NameOf(WorldGraphManager::Level->Handle()));
    label("Loaded environment scene: ", NameOf(WorldGraphManager::Environment->Scene()));
    label("Loaded environment handle: ", NameOf(WorldGraphManager::Environment->Handle()));
    label("Current graph manager: ", NameOf(WorldGraphManager::CurrentManager()));
}

}  // namespace framework
