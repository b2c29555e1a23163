/*
 * Shows and hides the hint by switching the object of its canvas, either on call or once at the
 * start.
 */
#include "game/progression/tutorial/world_target_tutorial.h"

#include "engine/scene/scene_object.h"

namespace game {

namespace {
const RegisterTypes<WorldTargetTutorial> kTypes;
}

void WorldTargetTutorial::Describe(TypeBuilder<WorldTargetTutorial>& type) {
    type.Field("_canvas", &WorldTargetTutorial::_canvas);
    type.Field("_activateAtStart", &WorldTargetTutorial::_activateAtStart);
    type.Method("Activate", &WorldTargetTutorial::Activate);
    type.Method("Deactivate", &WorldTargetTutorial::Deactivate);
}

void WorldTargetTutorial::Activate() {
    _canvas->Node().SetActive(true);
}

void WorldTargetTutorial::Deactivate() {
    _canvas->Node().SetActive(false);
}

void WorldTargetTutorial::OnStart() {
    // Whatever state the canvas was in, even after an earlier Activate, the flag alone decides how
    // it starts.
    Deactivate();
    if (_activateAtStart) Activate();
}

}  // namespace game
