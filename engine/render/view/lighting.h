#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/rotation.h"

namespace engine {

/// With the default light and air, a surface that faces up into the sun shows about the colour it was given.
struct Sunlight {
    Color color{1, 0.96f, 0.82f};
    float intensity = 1;
    /// 0 for no shadows.
    float shadowStrength = 1;
    /// How far ahead of the camera shadows reach. Shorter is sharper.
    float shadowDistance = 26;
};

/// The sky, the light that comes from all round, and haze. Hazy things fade into the sky behind them.
struct Air {
    Color skyTop{0.25f, 0.60f, 0.98f};
    Color skyHorizon{0.78f, 0.92f, 1};
    Color skyBottom{0.55f, 0.78f, 0.98f};

    /// What lights surfaces that face up and down, and what outlines them.
    Color ambientSky{0.69f, 0.73f, 0.89f};
    Color ambientGround{0.68f, 0.63f, 0.68f};
    Color rim{0.85f, 0.93f, 1};

    /// Distances from the camera at which fog begins and is complete.
    float fogStart = 25;
    float fogEnd = 170;
    /// World heights at which the haze below begins and is complete.
    float hazeTop = -3;
    float hazeBottom = -35;
};

struct Lighting {
    /// Sunlight travels along its z axis.
    Quat sunRotation = FromEuler({52, 32, 0});
    Sunlight sun;
    Air air;
};

}  // namespace engine
