#include "framework/core/paths/path.h"

namespace framework {

float Path::GetSegmentLength(int segment) const {
    if (segment < 0 || segment >= SegmentsCount()) throw ArgumentFailure("Segment {0} not exist.", segment);
    return _segmentsLengths[FirstEntry() + segment];
}

Vec3 Path::GetSegmentStartDirection(int entry) const {
    return Normalized(Sample(entry, 1) - Sample(entry, 0));
}

Vec3 Path::GetSegmentEndDirection(int entry) const {
    return Normalized(Sample(entry, _resolution) - Sample(entry, _resolution - 1));
}

PointData Path::GetPointByIndex(int index, bool useGlobal) const {
    const PointData point(PointAt(index), GetSegmentStartDirection(index));
    return useGlobal ? TransformPointDataToWorldSpace(point) : point;
}

PointData Path::GetPointOnPathByIndex(int index, bool useGlobal) const {
    if (index < 0 || _points.empty()) throw ArgumentFailure("Index can't be less than 0.");
    if (FirstEntry() > 0 && index >= PointsCountOnPath())
        throw ArgumentFailure("Index can't be greater than end points count.");
    return GetPointByIndex(FirstEntry() + index, useGlobal);
}

PointData Path::GetPointAtDistance(float distance, bool useNormalizedDistance, bool useGlobal) const {
    if (_points.empty()) throw Failure("Path \"{}\" does not contain points.", Name());
    if (useNormalizedDistance) distance *= _length;
    if (!(distance > 0 && _length > 0)) return PointOnFirstLap(0, useGlobal);

    // A whole number of lengths is the end of a lap, and not the start of the next.
    const double remainder = std::fmod(std::min(distance, std::numeric_limits<float>::max()), _length);
    const double onLap = remainder > 0 ? remainder : _length;
    const int laps = RoundToInt((distance - onLap) / _length);
    const PointData point = PointOnFirstLap(static_cast<float>(onLap), useGlobal);
    return _looped || laps == 0 ? point : AfterLaps(point, static_cast<float>(laps));
}

PointData Path::GetPointAtDistance(int segment, float distance, bool useNormalizedDistance, bool useGlobal) const {
    if (PointsCount() < 2) throw ArgumentFailure("Path does not contain segment {0}.", segment);
    const float length = GetSegmentLength(segment);
    const float share = useNormalizedDistance ? Clamp01(distance) : InverseLerp(0, length, distance);
    const float along = useNormalizedDistance ? share * length : Clamp(distance, 0, length);
    const PointData point = PointsCount() == 2 ? PointOnLine(segment, share) : PointOnSpline(segment, along, share);
    return useGlobal ? TransformPointDataToWorldSpace(point) : point;
}

PointData Path::TransformPointDataToWorldSpace(const PointData& pointData) const {
    return {Node().PointToWorld(pointData.Position()), Node().Rotation() * pointData.Rotation(),
            Node().DirectionToWorld(pointData.Direction())};
}

PointData Path::PointOnLine(int segment, float share) const {
    constexpr float kSameRotation = 0.999999f;
    const Point& from = _points[segment];
    const Point& to = _points[1 - segment];
    const Vec3 direction = Normalized(to.Position() - from.Position());
    const bool turns = glm::dot(from.Rotation(), to.Rotation()) <= kSameRotation;
    return {direction != Vec3(0) ? Lerp(from.Position(), to.Position(), share) : _points[0].Position(),
            turns ? Lerp(from.Rotation(), to.Rotation(), share) : _points[0].Rotation(), direction};
}

PointData Path::PointOnSpline(int segment, float distance, float share) const {
    const int entry = FirstEntry() + segment;
    if (distance == 0) return GetPointByIndex(entry, false);
    if (Approximately(distance, _segmentsLengths[entry])) {
        if (segment + 1 < SegmentsCount()) return GetPointByIndex(entry + 1, false);
        return {PointAt(entry + 1), GetSegmentEndDirection(entry)};
    }

    Vec3 from = Sample(entry, 0);
    Vec3 to = Sample(entry, 1);
    for (int chords = 2; chords <= _resolution && distance > glm::distance(from, to); ++chords) {
        distance -= glm::distance(from, to);
        from = std::exchange(to, Sample(entry, chords));
    }
    return {Lerp(from, to, InverseLerp(0, glm::distance(from, to), distance)),
            Lerp(PointAt(entry).Rotation(), PointAt(entry + 1).Rotation(), share), Normalized(to - from)};
}

PointData Path::PointOnFirstLap(float distance, bool useGlobal) const {
    int segment = 0;
    while (distance > GetSegmentLength(segment) && segment + 1 < SegmentsCount())
        distance -= GetSegmentLength(segment++);
    return GetPointAtDistance(segment, distance, false, useGlobal);
}

PointData Path::AfterLaps(const PointData& point, float laps) const {
    const PointData first = GetPointOnPathByIndex(0, true);
    const PointData last = GetPointOnPathByIndex(PointsCountOnPath() - 1, true);
    const Quat turn = last.Rotation() * glm::conjugate(first.Rotation());
    return {point.Position() + (last.Position() - first.Position()) * laps,
            SlerpUnclamped(Quat(), turn, laps) * point.Rotation(), point.Direction()};
}

}  // namespace framework
