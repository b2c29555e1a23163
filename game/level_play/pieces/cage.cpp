/*
 * Listens to the elements below it; the first that a rope frees sets off the blast, then the key's
 * drop, then the event.
 */
#include "game/level_play/pieces/cage.h"

#include "game/progression/keys/key_drop_point.h"

namespace game {
namespace {

const RegisterTypes<Cage> kTypes;

}  // namespace

void Cage::Describe(TypeBuilder<Cage>& type) {
    type.Field("_forcePoint", &Cage::_forcePoint);
    type.Field("_forceValue", &Cage::_forceValue);
    type.Field("_forceRadius", &Cage::_forceRadius);
    type.Field("_keyDropPoint", &Cage::_keyDropPoint);
}

void Cage::OnCreate() {
    Node().CollectComponentsInChildren<CageElement>(_elements);
    for (const Ref<CageElement>& element : _elements) element->onDestructedByRope.Subscribe(this, &Cage::Break);
}

void Cage::Break() {
    if (std::exchange(_isDestructed, true)) return;
    // The element that the rope freed is in this list too, but its `Destruct` finds it free and
    // adds no blast.
    for (const Ref<CageElement>& element : _elements)
        element->Destruct(_forcePoint->Position(), _forceValue, _forceRadius);
    if (_keyDropPoint) _keyDropPoint->TryDrop();
    Destructed.Raise();
}

}  // namespace game
