#pragma once

#include <vector>

#include "game/level_play/pieces/cage_element.h"

namespace game {

class KeyDropPoint;

/// The `CageElement`s below it. A finite rope on any of them blows the others away, and may drop a key.
class Cage : public Component {
public:
    static void Describe(TypeBuilder<Cage>& type);

    bool IsDestructed() const { return _isDestructed; }

    void OnCreate() override;

    /// Once, after the key's drop.
    CallbackList<> Destructed;

private:
    void Break();

    /// The centre of the blast.
    Ref<SceneObject> _forcePoint;
    float _forceValue = 10;
    float _forceRadius = 5;
    /// May be none.
    Ref<KeyDropPoint> _keyDropPoint;

    bool _isDestructed = false;
    std::vector<Ref<CageElement>> _elements;
};

}  // namespace game
