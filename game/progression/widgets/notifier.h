#pragma once

#include "engine/ui/graphics/canvas_group.h"
#include "game/game.h"

namespace game {

/// A badge that is shown and hidden by the alpha of the canvas group on its object, which stays active throughout.
class Notifier : public Component {
public:
    static void Describe(TypeBuilder<Notifier>& type);

    void SetActive(bool isActive) { _canvasGroup->SetAlpha(isActive ? 1 : 0); }

    void OnCreate() override;

private:
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace game
