#pragma once

#include "framework/data_model/applicators/text_applicator.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"

namespace game {

/// Makes the number of the `TextApplicator` beside it count up from a fixed value to a model's, each time it shows.
class TextApplicatorManualValueSetter : public Component {
public:
    static void Describe(TypeBuilder<TextApplicatorManualValueSetter>& type);

    void OnEnable() override;

private:
    int _initialValue = 0;
    Property<> _targetValue;
};

}  // namespace game
