#pragma once

#include "engine/render/view/lighting.h"
#include "engine/scene/component.h"

namespace engine {

/// Light that travels along its object's z axis and casts the shadows.
class Sun : public Component {
public:
    static void Describe(TypeBuilder<Sun>& type);

    const Sunlight& Light() const { return _light; }
    void SetLight(const Sunlight& light) { _light = light; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Sunlight _light;
};

/// A scene's sky, ambient light and haze.
class Atmosphere : public Component {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

    const Air& GetAir() const { return _air; }
    void SetAir(const Air& air) { _air = air; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Air _air;
};

/// That of the sun and of the atmosphere enabled last. Without them it is a clear day.
Lighting CurrentLighting();

}  // namespace engine
