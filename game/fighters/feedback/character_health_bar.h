#pragma once

#include <limits>

#include "engine/ui/graphics/canvas_group.h"
#include "game/fighters/character/character_module.h"

namespace framework {
class ProgressBarApplicator;
}

namespace game {

class DamagableCharacter;

/// On the object of a bar that floats above a living character, and fades in for a while when its health changes.
class CharacterHealthBar : public CharacterModule {
public:
    static void Describe(TypeBuilder<CharacterHealthBar>& type);

    void OnFrame() override;

protected:
    void Init() override;

private:
    void ShowHealth();

    Ref<ProgressBarApplicator> _progressBarApplicator;
    Ref<CanvasGroup> _canvasGroup;
    /// Seconds for which it shows after a change.
    float _aliveTime = 2;
    float _floatFadeSpeed = 3;

    double _lastInteractionTime = std::numeric_limits<float>::lowest();
    Ref<DamagableCharacter> _damagableCharacter;
};

}  // namespace game
