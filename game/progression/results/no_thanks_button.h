#pragma once

#include "engine/base/math/curve.h"
#include "engine/ui/graphics/canvas_group.h"
#include "framework/data_model/references/value_provider.h"
#include "game/game.h"

namespace game {

/// Fades a decline button in by a curve over some seconds of scaled time, and lets it be pressed only then, so that
/// the offer beside it is seen first.
class NoThanksButton : public Component {
public:
    static void Describe(TypeBuilder<NoThanksButton>& type);

    void OnCreate() override { _canvasGroup = Node().RequireComponent<CanvasGroup>(); }
    void OnEnable() override { StartRoutine(Appear()); }

private:
    Routine Appear();

    ValueProvider<float> _noThanksAppearTime{3};
    Curve _alphaCurve;

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace game
