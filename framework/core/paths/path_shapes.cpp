#include "framework/core/paths/path.h"

namespace framework {
namespace {

void RequireSides(int sideCount) {
    if (sideCount < 3) throw ArgumentFailure("Side count can't be less that 3.");
}

Quat Facing(const PathPlacement& placement) {
    return LookRotation(placement.normal, placement.up);
}

Vec3 Midpoint(const Vec3& a, const Vec3& b) {
    return (a + b) * 0.5f;
}

}  // namespace

Path& Path::Create(const Vec3& pivotPosition) {
    SceneObject& object = SceneObject::Create("Path");
    object.SetPosition(pivotPosition);
    return object.AddComponent<Path>();
}

Path& Path::Create(const Vec3& pivotPosition, bool useGlobal, std::span<const Vec3> points) {
    Path& path = Create(pivotPosition);
    for (const Vec3& position : points) path.AddPoint(position, useGlobal);
    return path;
}

Path& Path::Create(const Vec3& pivotPosition, bool useGlobal, std::span<const Point> points) {
    Path& path = Create(pivotPosition);
    for (const Point& point : points) path.AddPoint(point, useGlobal);
    return path;
}

Path& Path::CreatePolygon(int sideCount, float radius, const PathPlacement& placement) {
    RequireSides(sideCount);
    if (radius <= 0) throw ArgumentFailure("Radius must greater than 0.");

    Path& path = Create(placement.pivotPosition);
    const Vec3 top = Facing(placement) * Vec3(0, radius, 0);
    for (int i = 0; i < sideCount; ++i) path.AddPoint(AngleAxis(360.0f / sideCount * i, placement.normal) * top, false);
    return path.SetLooped(true);
}

Path& Path::CreateArc(float width, float height, int sideCount, const PathPlacement& placement) {
    RequireSides(sideCount);
    if (width <= 0 || height <= 0) throw ArgumentFailure("Width and height must greater than 0.");

    Path& path = Create(placement.pivotPosition);
    const Quat facing = Facing(placement);
    for (int i = -1; i <= sideCount; ++i) {
        const float angle = kPi / (sideCount - 1) * i;
        path.AddPoint(facing * Vec3(width / 2 * std::cos(angle), height * std::sin(angle), 0), false);
    }
    return path;
}

Path& Path::CreateWave(float height, float frequency, int repeat, bool startToUp, const PathPlacement& placement) {
    if (height <= 0) throw ArgumentFailure("Height must greater than 0.");
    if (frequency <= 0) throw ArgumentFailure("Frequency must greater than 0.");
    if (repeat < 1) throw ArgumentFailure("Segments count can't be less that 1.");

    const Quat facing = LookRotation(-placement.normal, placement.up);
    std::vector<Vec3> points;
    for (int k = 0; k < SaturatingMultiply(2, SaturatingAdd(repeat, 1)); ++k) {
        const bool trough = (k % 2 == 0) == startToUp;
        points.push_back(facing * Vec3((2.0f * k - 1) * 0.25f / frequency, trough ? -height : height, 0));
    }
    // The wave begins and ends on its middle line.
    points.insert(points.begin() + 1, Midpoint(points[0], points[1]));
    points.insert(points.end() - 1, Midpoint(points.end()[-2], points.back()));
    return Create(placement.pivotPosition, false, points);
}

Path& Path::CreateSpiral(float offsetAngle, int coils, float step, int pointsCountPerCoil, bool use3D,
                         const PathPlacement& placement) {
    if (coils <= 0) throw ArgumentFailure("Coils can't be less than 0.");
    if (step <= 0) throw ArgumentFailure("Step can't be equal or less than 0.");
    if (pointsCountPerCoil < 3) throw ArgumentFailure("Points coint per coil cant be less than 3.");

    const float turn = 360.0f / pointsCountPerCoil;
    const float growth = step / pointsCountPerCoil;
    const Vec3 lift = use3D ? Normalized(placement.normal) : Vec3(0);
    const Vec3 startDirection = Facing(placement) * AngleAxis(-offsetAngle - turn, -kForward) * kUp;

    std::vector<Vec3> points{-startDirection * growth - lift * growth};
    Vec3 previous;
    for (int i = 0; i < SaturatingMultiply(coils, pointsCountPerCoil); ++i) {
        const Vec3 flat = AngleAxis(turn * (i + 1), placement.normal) * startDirection * (growth * i);
        points.push_back(flat + lift * glm::distance(std::exchange(previous, flat), flat));
    }
    return Create(placement.pivotPosition, false, points);
}

}  // namespace framework
