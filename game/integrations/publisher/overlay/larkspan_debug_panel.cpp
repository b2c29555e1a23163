/*
 * Carries out the commands of the overlay's panel, which are registered by name: switching views,
 * closing, wiping the saves and failing on demand.
 */
#include "game/integrations/publisher/overlay/larkspan_debug_panel.h"

#include "engine/platform/preferences.h"
#include "engine/scene/application.h"
#include "engine/scene/destroy.h"

namespace game {
namespace {

const RegisterTypes<LarkspanDebugPanel> kTypes;

}  // namespace

void LarkspanDebugPanel::LabelOfType::Describe(TypeBuilder<LabelOfType>& type) {
    type.Field("adType", &LabelOfType::adType);
    type.Field("label", &LabelOfType::label);
}

void LarkspanDebugPanel::Describe(TypeBuilder<LarkspanDebugPanel>& type) {
    type.Field("_panels", &LarkspanDebugPanel::_panels);
    type.Field("_availabilityLabelsByType", &LarkspanDebugPanel::_availabilityLabelsByType);
    type.Method("OpenView", &LarkspanDebugPanel::OpenView);
    type.Method("ClosePanel", &LarkspanDebugPanel::ClosePanel);
    type.Method("ResetSaves", &LarkspanDebugPanel::ResetSaves);
    type.Method("ForceError", &LarkspanDebugPanel::ForceError);
}

void LarkspanDebugPanel::OpenView(int id) {
    // Every view is set on each call, so the open one need not be remembered. With three views, 1
    // shows the middle one, and -1 or 3 hides them all.
    for (int i = 0; i < std::ssize(_panels); ++i) _panels[i]->SetActive(i == id);
}

void LarkspanDebugPanel::ClosePanel() {
    // The panel is destroyed and not hidden; the next tap on `DebugWidget` makes a new one.
    Destroy(Node());
}

void LarkspanDebugPanel::ResetSaves() {
    Preferences::DeleteAll();
    // Saved before the quit is requested, so the deletion does not depend on what the shutdown
    // writes. The stored position of `DebugWidget` goes too.
    Preferences::Save();
    Application::RequestQuit();
}

void LarkspanDebugPanel::ForceError() {
    throw Failure("Forced error from the publisher's overlay");
}

}  // namespace game
