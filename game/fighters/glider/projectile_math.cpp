/*
 * Solves the throw without drag: the velocity or speed that hits a point at an angle, the angles
 * for a speed, the time in the air and the points of the arc. `GetProjectileVelocity` reduces two
 * points to a horizontal distance and a drop and leaves the speed to `LaunchSpeed`. The others
 * work from plain numbers, and no state is kept. An offset meant for `LaunchSpeed` must change its
 * sign for `LaunchAngle`.
 */
#include "game/fighters/glider/projectile_math.h"

#include "engine/physics/physics.h"

namespace game {

std::optional<ProjectileMath::Launch> ProjectileMath::GetProjectileVelocity(const Vec3& fromPoint, const Vec3& toPoint,
                                                                            float radAngle) {
    const Vec3 plantarDirection = ProjectOnPlane(toPoint - fromPoint, kUp);
    const float yOffset = fromPoint.y - toPoint.y;
    const auto speed = LaunchSpeed(glm::length(plantarDirection), yOffset, glm::length(Physics::Gravity()), radAngle);
    // A target straight above or below ends here too, before its zero horizontal direction would
    // be normalized.
    if (!speed) return std::nullopt;
    const Vec3 direction = Normalized(plantarDirection) * std::cos(radAngle) + kUp * std::sin(radAngle);
    return Launch{direction * *speed, plantarDirection, *speed, yOffset};
}

std::optional<float> ProjectileMath::LaunchSpeed(float distance, float yOffset, float gravity, float radAngle) {
    const float cosine = std::cos(radAngle);
    // The height by which the straight line of the throw passes over the target, times twice the
    // cosine. For a level target 10 away at 45 degrees it is about 14.14, and a gravity of 9.81
    // then gives a speed of about 9.9.
    const float clearance = 2 * distance * std::sin(radAngle) + 2 * yOffset * cosine;
    // Written as a negation so that NaN is turned away as well.
    if (!(distance > 0 && cosine > 0 && clearance > 0)) return std::nullopt;
    const float speed = distance * std::sqrt(gravity / (cosine * clearance));
    return std::isfinite(speed) ? std::optional(speed) : std::nullopt;
}

std::optional<ProjectileMath::Angles> ProjectileMath::LaunchAngle(float speed, float distance, float yOffset,
                                                                  float gravity) {
    const float squared = speed * speed;
    // From the quadratic in the tangent of the angle; below zero no angle reaches. A speed of 10,
    // a distance of 5, no offset and a gravity of 10 give 7500, and so angles of 75 and 15
    // degrees.
    const float discriminant = squared * squared - gravity * (gravity * distance * distance + 2 * yOffset * squared);
    if (discriminant < 0) return std::nullopt;
    const float root = std::sqrt(discriminant);
    return Angles{std::atan2(squared + root, gravity * distance), std::atan2(squared - root, gravity * distance)};
}

float ProjectileMath::TimeOfFlight(float speed, float radAngle, float yOffset, float gravity) {
    const float rise = speed * std::sin(radAngle);
    // The later of the two times at that height. A rise of 5, an offset of 10 and a gravity of 10
    // give (5 + 15) / 10 = 2 seconds.
    return (rise + std::sqrt(rise * rise + 2 * gravity * yOffset)) / gravity;
}

std::vector<Vec3> ProjectileMath::ProjectileArcPoints(int segments, float speed, float distance, float gravity,
                                                      float radAngle) {
    std::vector<Vec3> points(static_cast<size_t>(std::max(segments, 0)) + 1);
    ProjectileArcPoints(points, speed, distance, gravity, radAngle);
    return points;
}

void ProjectileMath::ProjectileArcPoints(std::span<Vec3> points, float speed, float distance, float gravity,
                                         float radAngle) {
    // A single point has no step, which avoids dividing by zero and leaves it at the origin.
    const float step = points.size() > 1 ? distance / static_cast<float>(points.size() - 1) : 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const float z = step * static_cast<float>(i);
        const float time = z / (speed * std::cos(radAngle));
        points[i] = {0, speed * std::sin(radAngle) * time - 0.5f * gravity * time * time, z};
    }
}

}  // namespace game
