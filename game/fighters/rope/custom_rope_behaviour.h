#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class Rope;

/// The root of a template that a skin adds to each of its ropes, below the rope's model.
class CustomRopeBehaviour : public Component {
public:
    Ref<game::Rope> Rope() const { return _rope; }

    void Init(Ref<game::Rope> rope) {
        _rope = rope;
        Init();
    }

protected:
    virtual void Init() = 0;

private:
    Ref<game::Rope> _rope;
};

}  // namespace game
