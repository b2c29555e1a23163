/*
 * Checks paths sampled from Bezier curves and read by time, which runs from 0 to 1 in step with
 * the distance covered in the world. Through builds an open path, optionally placed by a matrix,
 * while the loop is built directly. The cases go from a placed line with uneven points to a loop,
 * a path with a corner and paths without length.
 */
#include "engine/base/math/path/vertex_path.h"

#include "engine/base/failure.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

VertexPath Through(const std::vector<Vec3>& points, const Mat4& placement = Mat4(1)) {
    return VertexPath(BezierPath(points), placement);
}

TEST(VertexPath, TimeIsInStepWithWorldDistance) {
    // Scale 2, a quarter turn about Y and a lift of 5 take local z = 4 to world (8, 5, 0), so time
    // 0.75 is x = 6. Time 3 is held at the end.
    const Mat4 placement = ComposeMatrix({0, 5, 0}, FromEuler({0, 90, 0}), Vec3(2));
    const VertexPath path = Through({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}}, placement);
    EXPECT_NEAR(path.Length(), 8, 1e-4f);
    EXPECT_THAT(path.PointAtTime(0.75f), IsNear(Vec3(6, 5, 0)));
    EXPECT_THAT(path.PointAtTime(3), IsNear(Vec3(8, 5, 0)));
    EXPECT_THAT(path.DirectionAtTime(1), IsNear(kRight));
    EXPECT_NEAR(path.ClosestTime({4, 9, 1}), 0.5f, 1e-5f);
    EXPECT_THAT(path.WorldBounds().center, IsNear(Vec3(4, 5, 0)));
}

TEST(VertexPath, AClosedPathIsSmoothAndPassesThroughItsPoints) {
    const std::vector<Vec3> points{kRight, kForward, -kRight, -kForward};
    const VertexPath path{BezierPath(points, true)};
    EXPECT_NEAR(path.Length(), 2 * kPi, 0.25f);
    for (int i = 0; i <= 4; ++i) EXPECT_THAT(path.PointAtTime(i / 4.0f), IsNear(points[i % 4]));
    // A hundredth of the loop turns 3.6 degrees on average, so 9 allows uneven curvature but no
    // kink.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LT(Angle(path.DirectionAtTime(t), path.DirectionAtTime(t + 0.01f)), 9);
}

TEST(VertexPath, ARepeatedPointMakesACorner) {
    const VertexPath path = Through({Vec3(0), Vec3(0), kForward, kForward, kForward + kUp, kForward + kUp});
    EXPECT_FLOAT_EQ(path.Length(), 2);
    EXPECT_THAT(path.DirectionAtTime(0), IsNear(kForward));
    EXPECT_THAT(path.DirectionAtTime(0.49f), IsNear(kForward));
    EXPECT_THAT(path.DirectionAtTime(0.51f), IsNear(kUp));
    EXPECT_THAT(path.DirectionAtTime(1), IsNear(kUp));
    EXPECT_FLOAT_EQ(path.ClosestTime(kForward), 0.5f);
}

TEST(VertexPath, SurvivesHavingNoLength) {
    for (const size_t count : {1, 3}) {
        const VertexPath path = Through(std::vector(count, kUp));
        EXPECT_EQ(path.Length(), 0);
        EXPECT_EQ(path.PointAtTime(0.5f), kUp);
        EXPECT_EQ(path.DirectionAtTime(0.5f), Vec3(0));
        EXPECT_EQ(path.ClosestTime(kRight), 0);
    }
    EXPECT_THROW(Through({}), ArgumentFailure);
}

}  // namespace
}  // namespace engine
