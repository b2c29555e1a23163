#pragma once

#include "engine/ui/graphics/image.h"
#include "game/game.h"

namespace game {

/// One key of a `KeysLabel`.
class KeyLabelElement : public Component {
public:
    static void Describe(TypeBuilder<KeyLabelElement>& type);

    void SetFilled(bool filled) { _activeImage->Node().SetActive(filled); }

private:
    Ref<Image> _activeImage;
};

}  // namespace game
