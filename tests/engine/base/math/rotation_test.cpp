/*
 * Pins down the order and sign of Euler angles, and what the direction helpers return when a
 * direction is zero, vertical or reversed.
 */
#include "engine/base/math/rotation.h"

#include "tests/support/matchers.h"

namespace engine {
namespace {

TEST(Rotation, EulerAnglesApplyAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    // At a pitch of 90 or 270 yaw and roll turn about the same axis, so the expected form has roll
    // 0.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 5, 350), Vec3(90, 40, 0), Vec3(270, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(Rotation, DegenerateDirectionsGiveValidRotations) {
    EXPECT_THAT(LookRotation(Vec3(0)), IsNear(Quat()));
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
    EXPECT_THAT(FromToRotation(Vec3(0), kUp), IsNear(Quat()));
}

}  // namespace
}  // namespace engine
