/*
 * Shapes a lattice around a rope's points, one row of control points for each. The model is placed
 * first, then each point is converted to the lattice's space and surrounded by a rectangle of
 * control points whose size comes from the width curve. The lattice has to be regenerated whenever
 * the number of points changes.
 */
#include "game/fighters/rope/drawing/three_d_rope_utility.h"

#include "engine/scene/scene_object.h"

namespace game::ThreeDRopeUtility {
namespace {

float ShareOf(int index, int count) {
    // Runs from 0 at the first index to 1 at the last: index 1 of 5 gives 0.25. A count of 1 gives
    // 0 instead of dividing by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

void SetRopeModelPosition(std::span<const Vec3> points, SceneObject& ropeModel) {
    ropeModel.SetPose((points.front() + points.back()) / 2.0f,
                      LookRotation(Normalized(points.front() - points.back())));
}

std::pair<Vec3, Vec3> GetRopeLocalConnectionPoints(std::span<const Vec3> points, const SceneObject& lattice) {
    return {lattice.PointToLocal(points.front()), lattice.PointToLocal(points.back())};
}

Vec3 GetPositionForPoint(const Vec3& rowCenter, float width, float tx, float tz) {
    // Width is half the side of the square: at 0.25, x goes from +0.25 to -0.25 as tx rises, and z
    // from -0.25 to +0.25 as tz rises.
    return rowCenter + Vec3(1 - 2 * tx, 0, 2 * tz - 1) * width;
}

}  // namespace

void UpdateDeformer(std::span<const Vec3> points, SceneObject& ropeModel, LatticeDeformer& deformer,
                    const Curve& widthCurve, float widthMultiplier) {
    const glm::ivec3 resolution = deformer.Resolution();
    // Checked before anything moves, so a mismatch leaves the model and lattice as they were.
    if (resolution.y != std::ssize(points))
        throw Failure("Rope render point ({}) should match deforemer Y resolution ({})", points.size(), resolution.y);
    // Must come before the conversions to local space, because the lattice sits below the model
    // and moves with it.
    SetRopeModelPosition(points, ropeModel);
    const auto [a, b] = GetRopeLocalConnectionPoints(points, deformer.Node());
    for (int y = 0; y < resolution.y; ++y) {
        const float ty = ShareOf(y, resolution.y);
        const float width = widthCurve.Evaluate(ty) * widthMultiplier;
        // Rows are spread evenly, so the pattern keeps its pitch however the segments bunch.
        Vec3 center = deformer.Node().PointToLocal(points[y]);
        // Only y is replaced; x and z keep the bend. With ends at -2 and 2, the row at ty = 0.25
        // lies at -1.
        center.y = a.y + (b.y - a.y) * ty;
        for (int z = 0; z < resolution.z; ++z) {
            for (int x = 0; x < resolution.x; ++x) {
                deformer.SetControlPoint(
                    x, y, z, GetPositionForPoint(center, width, ShareOf(x, resolution.x), ShareOf(z, resolution.z)));
            }
        }
    }
}

}  // namespace game::ThreeDRopeUtility
