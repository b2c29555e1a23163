/*
 * Makes a button run one level operation, chosen by its type, and greys it out while that
 * operation is not possible. While enabled it listens to the level's load events and re-evaluates
 * itself on each. `CanAct` decides how the button looks and whether it responds, and `Call`
 * forwards the click to the world graph manager.
 */
#include "framework/scene_flow/controls/world_graph_event_invoke_button.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "framework/scene_flow/world_graph_manager.h"

namespace framework {
namespace {

const RegisterTypes<WorldGraphEventInvokeButton> kTypes;

// Marked as not returning, so the switches below can end in this call without a return value after
// it.
[[noreturn]] void ThrowUnknown(WorldGraphEventInvokeButton::Type type) {
    throw RangeFailure("There is no level operation {}", static_cast<int>(type));
}

}  // namespace

void WorldGraphEventInvokeButton::Describe(TypeBuilder<WorldGraphEventInvokeButton>& type) {
    type.Field("_type", &WorldGraphEventInvokeButton::_type);
    type.Field("_disabledAlpha", &WorldGraphEventInvokeButton::_disabledAlpha);
    type.Method("Call", &WorldGraphEventInvokeButton::Call);
}

void WorldGraphEventInvokeButton::OnCreate() {
    Node().RequireComponent<Button>().Clicked.Subscribe(this, &WorldGraphEventInvokeButton::Call);
    _canvasGroup = Node().RequireComponent<CanvasGroup>();
}

void WorldGraphEventInvokeButton::OnEnable() {
    // Takes any arguments, so one handler fits both events whatever they pass.
    const auto refresh = [this](auto&&...) { Refresh(); };
    WorldGraphManager::Level->AfterLoad.Subscribe(this, refresh);
    WorldGraphManager::Level->BeforeLoad.Subscribe(this, refresh);
    // Loads that happened while the button was disabled were not seen, so its state is brought up
    // to date at once.
    Refresh();
}

void WorldGraphEventInvokeButton::OnDisable() {
    WorldGraphManager::Level->AfterLoad.UnsubscribeAll(this);
    WorldGraphManager::Level->BeforeLoad.UnsubscribeAll(this);
}

bool WorldGraphEventInvokeButton::CanAct() const {
    const WorldGraphManager* manager = WorldGraphManager::CurrentManager();
    if (!manager) return false;
    // An environment that is still loading blocks the button as well, not just a level.
    const bool loading = WorldGraphManager::Level->Loading() || WorldGraphManager::Environment->Loading();
    switch (_type) {
        case Type::Reload:
        case Type::Complete: return !loading;
        // Also needs a neighbour to go to: on the last level, where there is no next one, the
        // button stays disabled.
        case Type::LoadNext: return !loading && manager->TryGetNextLevel();
        case Type::LoadPrevious: return !loading && manager->TryGetPreviousLevel();
    }
    // Reached when the stored value matches no enumerator.
    ThrowUnknown(_type);
}

void WorldGraphEventInvokeButton::Refresh() {
    const bool canAct = CanAct();
    _canvasGroup->SetInteractable(canAct);
    _canvasGroup->SetAlpha(canAct ? 1 : _disabledAlpha);
}

void WorldGraphEventInvokeButton::Call() {
    // Checked again because the manager may have gone since the last `Refresh`, which runs on
    // enabling and around level loads, not every frame.
    if (!WorldGraphManager::CurrentManager()) {
        return Log::Info("<b>WorldGraphEventInvokeButton</b>: can't invoke event, current manager is null");
    }
    switch (_type) {
        case Type::Reload: return WorldGraphManager::TryReloadLevel();
        case Type::LoadNext: return WorldGraphManager::TryLoadNextLevel();
        case Type::Complete: return WorldGraphManager::TryCompleteLevel();
        case Type::LoadPrevious: return WorldGraphManager::TryLoadPreviousLevel();
    }
    ThrowUnknown(_type);
}

}  // namespace framework
