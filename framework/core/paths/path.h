#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/core/paths/point.h"

namespace framework {

/// Where a standard shape is put: its pivot in the world, the normal of the plane that it lies in, and its top.
struct PathPlacement {
    Vec3 pivotPosition;
    Vec3 normal = kUp;
    Vec3 up = kForward;
};

/// A Catmull-Rom spline through control points, which answers what lies at a distance along it. Lengths are in the
/// path's own space; with `useGlobal`, positions and rotations go in and come out in world space.
///
/// An *entry* is the spline piece that starts at a control point, and a *segment* is an entry that is part of the path.
/// They differ on an open path of three or more points, whose outer points only shape its ends.
class Path : public Component {
public:
    using Point = Quarrin::Paths::Point;

    static void Describe(TypeBuilder<Path>& type);

    // Each factory makes a new object named "Path".

    static Path& Create(const Vec3& pivotPosition = {});
    static Path& Create(const Vec3& pivotPosition, bool useGlobal, std::span<const Vec3> points);
    static Path& Create(const Vec3& pivotPosition, bool useGlobal, std::span<const Point> points);
    static Path& CreatePolygon(int sideCount, float radius, const PathPlacement& placement = {});
    /// Half an ellipse.
    static Path& CreateArc(float width, float height, int sideCount, const PathPlacement& placement = {});
    static Path& CreateWave(float height, float frequency, int repeat, bool startToUp,
                            const PathPlacement& placement = {});
    /// The radius grows by `step` with each coil.
    static Path& CreateSpiral(float offsetAngle, int coils, float step, int pointsCountPerCoil, bool use3D,
                              const PathPlacement& placement = {});

    /// How many chords each segment is measured and walked by, 1..100.
    int Resolution() const { return _resolution; }
    Path& SetResolution(int resolution);
    /// Chooses the resolution from the shape.
    void Optimize();
    bool Looped() const { return _looped; }
    Path& SetLooped(bool looped);
    float Length() const { return _length; }
    /// Overrides the measured length until the next edit.
    void SetLength(float length) { _length = length; }

    int PointsCount() const { return static_cast<int>(_points.size()); }
    int PointsCountOnPath() const;
    int SegmentsCount() const;
    /// Any index as that of a control point; a failure on an empty path.
    int WrapIndex(int index) const;

    // Editing. Only the position of a point that is added, inserted or looked for is taken from world space.

    void AddPoint(const Point& point, bool useGlobal) { InsertPoint(PointsCount(), point, useGlobal); }
    void AddPoint(const Vec3& position, bool useGlobal) { AddPoint(Point(position, {}), useGlobal); }
    void AddPoint(float x, float y, float z, bool useGlobal) { AddPoint(Vec3(x, y, z), useGlobal); }

    void InsertPoint(int index, const Point& point, bool useGlobal);
    void InsertPoint(int index, const Vec3& position, bool useGlobal) {
        InsertPoint(index, Point(position, {}), useGlobal);
    }
    void InsertPoint(int index, float x, float y, float z, bool useGlobal) {
        InsertPoint(index, Vec3(x, y, z), useGlobal);
    }

    void SetPoint(int index, const Point& point, bool useGlobal);
    void SetPoint(int index, const Vec3& position, const Quat& rotation, bool useGlobal);
    void SetPoint(int index, const Vec3& position, bool useGlobal);
    void SetPoint(int index, const Quat& rotation, bool useGlobal);
    void SetPoint(int index, float x, float y, float z, bool useGlobal) { SetPoint(index, Vec3(x, y, z), useGlobal); }

    /// The first point that is exactly equal, or for a position the first within 1e-5 of it; -1 when there is none.
    int IndexOfPoint(const Point& point, bool useGlobal) const;
    int IndexOfPoint(const Vec3& position, bool useGlobal) const;
    int IndexOfPoint(float x, float y, float z, bool useGlobal) const { return IndexOfPoint(Vec3(x, y, z), useGlobal); }

    /// Takes what `IndexOfPoint` takes.
    template <class... Arguments>
    bool ContainsPoint(const Arguments&... arguments) const {
        return IndexOfPoint(arguments...) >= 0;
    }

    /// Takes what `IndexOfPoint` takes; false when there is no such point.
    template <class... Arguments>
    bool RemovePoint(const Arguments&... arguments) {
        const int index = IndexOfPoint(arguments...);
        if (index >= 0) RemovePointAt(index);
        return index >= 0;
    }

    void RemovePointAt(int index);
    void ClearPoints();

    // Queries

    float GetSegmentLength(int segment) const;
    Vec3 GetSegmentStartDirection(int entry) const;
    Vec3 GetSegmentEndDirection(int entry) const;
    /// A control point; the index wraps.
    PointData GetPointByIndex(int index, bool useGlobal) const;
    /// One of the points that the path passes through.
    PointData GetPointOnPathByIndex(int index, bool useGlobal) const;

    /// Past its end a looped path goes round again, and an open one repeats itself from where it ended.
    /// A normalised distance is a share of the length.
    PointData GetPointAtDistance(float distance, bool useNormalizedDistance, bool useGlobal) const;
    /// The distance counts from the segment's start, and is kept within it.
    PointData GetPointAtDistance(int segment, float distance, bool useNormalizedDistance, bool useGlobal) const;

    PointData TransformPointDataToWorldSpace(const PointData& pointData) const;

private:
    /// The entry of segment 0.
    int FirstEntry() const { return !_looped && PointsCount() >= 3 ? 1 : 0; }
    const Point& PointAt(int index) const { return _points[WrapIndex(index)]; }
    /// Where an entry's spline is after that many of its chords.
    Vec3 Sample(int entry, int chords) const;
    Vec3 ToLocal(const Vec3& position, bool useGlobal) const;

    void RecalculateAll();
    void RecalculateAround(int index);
    void RecalculateSegmentLength(int entry);
    void RecalculatePathLength();

    PointData PointOnLine(int segment, float share) const;
    PointData PointOnSpline(int segment, float distance, float share) const;
    PointData PointOnFirstLap(float distance, bool useGlobal) const;
    PointData AfterLaps(const PointData& point, float laps) const;

    std::vector<Point> _points;
    /// One for each entry.
    std::vector<float> _segmentsLengths;
    int _resolution = 1;
    bool _looped = false;
    float _length = 0;
};

}  // namespace framework
