#include "framework/core/paths/path.h"

#include <numeric>

#include "framework/core/paths/catmull_rom_spline.h"

namespace framework {
namespace {

const RegisterTypes<Path> kTypes;

constexpr int kMaxResolution = 100;
constexpr float kSamePositionSquared = 1e-10f;

void RequireIndex(int index, int count) {
    if (index < 0 || index >= count) throw RangeFailure("Index {} is outside the path's points", index);
}

/// The resolution that suits a control point with those arms towards its neighbours.
float SuitableResolution(const Vec3& back, const Vec3& ahead) {
    const float alignment = std::abs(glm::dot(Normalized(back), Normalized(ahead)));
    const float resolution = (alignment + 1) * 0.5f * 15 + 1;
    const float shorter = std::min(glm::length(back), glm::length(ahead));
    const float longer = std::max(glm::length(back), glm::length(ahead));
    const float ratio = shorter > 0 ? longer / shorter : longer > 0 ? kInfinity : 1;
    return resolution + (std::max(ratio / 2.5f, 1.0f) - 1) * resolution * 0.1f;
}

}  // namespace

void Path::Describe(TypeBuilder<Path>& type) {
    type.Field("_points", &Path::_points);
    type.Field("_resolution", &Path::_resolution);
    type.Field("_looped", &Path::_looped);
    type.AfterLoad(&Path::RecalculateAll);
}

Path& Path::SetResolution(int resolution) {
    _resolution = resolution;
    RecalculateAll();
    return *this;
}

void Path::Optimize() {
    const int count = PointsCount();
    if (count < 3) {
        SetResolution(1);
        return;
    }
    float best = 4;
    const int last = _looped || count == 3 ? count - 1 : count - 2;
    for (int i = FirstEntry(); i <= last; ++i) {
        const Vec3& here = _points[i].Position();
        best = std::max(best, SuitableResolution(PointAt(i - 1).Position() - here, PointAt(i + 1).Position() - here));
    }
    SetResolution(ToInt(best));
}

Path& Path::SetLooped(bool looped) {
    _looped = looped;
    RecalculatePathLength();
    return *this;
}

int Path::PointsCountOnPath() const {
    return FirstEntry() == 0 ? PointsCount() : std::max(PointsCount() - 2, 2);
}

int Path::SegmentsCount() const {
    if (PointsCount() < 2) return 0;
    return _looped ? PointsCount() : PointsCountOnPath() - 1;
}

int Path::WrapIndex(int index) const {
    if (_points.empty()) throw RangeFailure("Path \"{}\" does not contain points.", Name());
    const int remainder = index % PointsCount();
    return remainder < 0 ? remainder + PointsCount() : remainder;
}

void Path::InsertPoint(int index, const Point& point, bool useGlobal) {
    RequireIndex(index, PointsCount() + 1);
    _points.insert(_points.begin() + index, Point(ToLocal(point.Position(), useGlobal), point.Rotation()));
    _segmentsLengths.insert(_segmentsLengths.begin() + index, 0);
    RecalculateAround(index);
}

void Path::SetPoint(int index, const Point& point, bool useGlobal) {
    SetPoint(index, point.Position(), point.Rotation(), useGlobal);
}

void Path::SetPoint(int index, const Vec3& position, const Quat& rotation, bool useGlobal) {
    SetPoint(index, rotation, useGlobal);
    SetPoint(index, position, useGlobal);
}

void Path::SetPoint(int index, const Vec3& position, bool useGlobal) {
    RequireIndex(index, PointsCount());
    _points[index].SetPosition(ToLocal(position, useGlobal));
    RecalculateAround(index);
}

void Path::SetPoint(int index, const Quat& rotation, bool useGlobal) {
    RequireIndex(index, PointsCount());
    _points[index].SetRotation(useGlobal ? glm::conjugate(Node().Rotation()) * rotation : rotation);
    RecalculatePathLength();
}

int Path::IndexOfPoint(const Point& point, bool useGlobal) const {
    const auto found = std::ranges::find(_points, Point(ToLocal(point.Position(), useGlobal), point.Rotation()));
    return found != _points.end() ? static_cast<int>(found - _points.begin()) : -1;
}

int Path::IndexOfPoint(const Vec3& position, bool useGlobal) const {
    const Vec3 local = ToLocal(position, useGlobal);
    for (int i = 0; i < PointsCount(); ++i) {
        if (LengthSquared(_points[i].Position() - local) < kSamePositionSquared) return i;
    }
    return -1;
}

void Path::RemovePointAt(int index) {
    RequireIndex(index, PointsCount());
    _points.erase(_points.begin() + index);
    _segmentsLengths.erase(_segmentsLengths.begin() + index);
    RecalculateAround(index);
}

void Path::ClearPoints() {
    _points.clear();
    RecalculateAll();
}

Vec3 Path::Sample(int entry, int chords) const {
    entry = WrapIndex(entry);
    const Vec3& start = _points[entry].Position();
    const Vec3& end = PointAt(entry + 1).Position();
    if (chords == 0) return start;
    if (chords == _resolution) return end;
    const float t = static_cast<float>(chords) / static_cast<float>(_resolution);
    // Worked out relative to the start, so that rounding gives no length to points that coincide far from the origin.
    return start + CatmullRomSpline::CalculatePoint(t, PointAt(entry - 1).Position() - start, Vec3(0), end - start,
                                                    PointAt(entry + 2).Position() - start);
}

Vec3 Path::ToLocal(const Vec3& position, bool useGlobal) const {
    return useGlobal ? Node().PointToLocal(position) : position;
}

void Path::RecalculateAll() {
    _resolution = Clamp(_resolution, 1, kMaxResolution);
    _segmentsLengths.resize(_points.size());
    for (int entry = 0; entry < PointsCount(); ++entry) RecalculateSegmentLength(entry);
    RecalculatePathLength();
}

void Path::RecalculateAround(int index) {
    // A control point shapes four entries.
    if (PointsCount() <= 4) return RecalculateAll();
    for (int entry = index - 2; entry <= index + 1; ++entry) RecalculateSegmentLength(WrapIndex(entry));
    RecalculatePathLength();
}

void Path::RecalculateSegmentLength(int entry) {
    Vec3 previous = _points[entry].Position();
    if (PointsCount() < 3) {
        _segmentsLengths[entry] = glm::distance(previous, PointAt(entry + 1).Position());
        return;
    }
    _segmentsLengths[entry] = 0;
    for (int chords = 1; chords <= _resolution; ++chords) {
        const Vec3 next = Sample(entry, chords);
        _segmentsLengths[entry] += glm::distance(std::exchange(previous, next), next);
    }
}

void Path::RecalculatePathLength() {
    const auto first = _segmentsLengths.begin() + FirstEntry();
    _length = std::accumulate(first, first + SegmentsCount(), 0.0f);
}

}  // namespace framework
