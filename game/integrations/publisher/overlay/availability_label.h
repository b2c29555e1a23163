#pragma once

#include <functional>
#include <optional>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/game.h"

namespace game {

/// A lamp and a word that follow a check.
class AvailabilityLabel : public Component {
public:
    static void Describe(TypeBuilder<AvailabilityLabel>& type);

    /// `check` is asked now and in every frame.
    void Initialize(std::function<bool()> check);

    void OnFrame() override { ApplyCheck(); }

private:
    void ApplyCheck();

    Ref<Image> _availabilityImage;
    Ref<Label> _availabilityText;

    std::function<bool()> _availabilityCheckerAction;
    std::optional<bool> _availabilityStatus;
};

}  // namespace game
