#pragma once

#include "engine/ui/graphics/label.h"
#include "game/game.h"

namespace game {

// Each of these writes into the `Label` of its object.

class FpsCounter : public Component {
public:
    static void Describe(TypeBuilder<FpsCounter>& type);

    void OnEnable() override { _text = Node().RequireComponent<Label>(); }
    void OnFrame() override;

private:
    /// Unscaled seconds between readings.
    float _refreshRate = 1;

    Ref<Label> _text;
    double _timer = 0;
};

class SdkVersionComponent : public Component {
public:
    void OnEnable() override;
};

class AppVersionComponent : public Component {
public:
    void OnEnable() override;
};

class EngineVersionComponent : public Component {
public:
    void OnEnable() override;
};

/// Marks the label of the tracking permission. No supported system asks for one, so the text stays as it is.
class AttStatusComponent : public Component {};

}  // namespace game
