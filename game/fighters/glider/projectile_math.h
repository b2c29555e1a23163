#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math/vector.h"
#include "game/game.h"

namespace game {

/// The arc of a body thrown without drag. Angles are radians above the horizontal, and `gravity` is a magnitude.
struct ProjectileMath {
    struct Launch {
        Vec3 velocity;
        /// From the launch point to the target, less the difference in height.
        Vec3 plantarDirection;
        float speed = 0;
        /// The launch point's height above the target.
        float yOffset = 0;
    };

    /// The steep throw and the flat one.
    struct Angles {
        float radAngle0 = 0;
        float radAngle1 = 0;
    };

    /// The throw that lands on `toPoint` under the world's gravity. None when no speed does so at that angle.
    static std::optional<Launch> GetProjectileVelocity(const Vec3& fromPoint, const Vec3& toPoint, float radAngle);
    /// For a target `yOffset` below. None when it is on or above the line of the throw, or straight below.
    static std::optional<float> LaunchSpeed(float distance, float yOffset, float gravity, float radAngle);
    /// For a target `yOffset` above. None when it is out of reach.
    static std::optional<Angles> LaunchAngle(float speed, float distance, float yOffset, float gravity);
    /// Seconds until it comes down to `yOffset` below its launch point.
    static float TimeOfFlight(float speed, float radAngle, float yOffset, float gravity);

    /// Points from the origin to `distance` along z, evenly spaced along that axis: `segments` + 1, or as many as fit.
    static std::vector<Vec3> ProjectileArcPoints(int segments, float speed, float distance, float gravity,
                                                 float radAngle);
    static void ProjectileArcPoints(std::span<Vec3> points, float speed, float distance, float gravity, float radAngle);
};

}  // namespace game
