#pragma once

#include "engine/scene/component.h"
#include "framework/scene_flow/views/scene_manager_model_interface.h"
#include "game/game.h"

namespace game {

/// While it is enabled, the level manager's events reach the levels model, where content can hear them.
class LevelEventsDispatcher : public Component {
public:
    static void Describe(TypeBuilder<LevelEventsDispatcher>& type);

    void OnEnable() override { _sceneManagerModel.BindEvents(); }
    void OnDisable() override { _sceneManagerModel.UnbindEvents(); }

private:
    SceneManagerModelInterface _sceneManagerModel;
};

/// Marks the object that stands for all below it when a scene is edited. It does nothing in the game.
class SelectionBase : public Component {};

}  // namespace game
