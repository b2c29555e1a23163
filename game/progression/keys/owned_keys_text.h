#pragma once

#include "framework/data_model/applicators/text_applicator.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"

namespace game {

/// Shows the keys owned, those counted before and those picked up since, in the `TextApplicator` beside it.
class OwnedKeysText : public Component {
public:
    static void Describe(TypeBuilder<OwnedKeysText>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Property<int> _allKeys;
    Property<int> _levelKeys;
};

}  // namespace game
