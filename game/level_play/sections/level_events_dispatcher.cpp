/*
 * Registers the dispatcher and the editing marker as types, and describes the dispatcher's one
 * field.
 */
#include "game/level_play/sections/level_events_dispatcher.h"

namespace game {

namespace {
const RegisterTypes<LevelEventsDispatcher, SelectionBase> kTypes;
}

void LevelEventsDispatcher::Describe(TypeBuilder<LevelEventsDispatcher>& type) {
    type.Field("_sceneManagerModel", &LevelEventsDispatcher::_sceneManagerModel);
}

}  // namespace game
