#pragma once

#include "framework/data_model/applicators/text_applicator.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"

namespace game {

/// Shows a level number counted from one, where the model counts from nought, in the `TextApplicator` beside it.
class LevelNumberText : public Component {
public:
    static void Describe(TypeBuilder<LevelNumberText>& type);

    void OnEnable() override;
    void OnDisable() override { _levelNumber.VoidValueChanged().UnsubscribeAll(this); }

private:
    void Show();

    Property<int> _levelNumber;
};

}  // namespace game
