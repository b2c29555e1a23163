#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math/rotation.h"

/// The simulation knows nothing of scenes. Its headers show Bullet, so only sources of `engine/physics` include them.
namespace engine::simulation {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The axis of the shorter turn, as long as its angle in radians.
inline Vec3 RotationVector(const Quat& rotation) {
    const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
    const float sine = glm::length(axis);
    return sine < 1e-6f ? axis * 2.0f : axis * (2 * std::atan2(sine, std::abs(rotation.w)) / sine);
}

}  // namespace engine::simulation
