/*
 * Samples bezier pieces into vertices held in three parallel arrays: points, directions and the
 * distance run so far. Construction leaves at least one vertex, which `Length` and the lookups
 * rely on. Lookups by time turn it into a distance and search for the two vertices around it;
 * `ClosestTime` goes the other way, from a position to a time.
 */
#include "engine/base/math/path/vertex_path.h"

namespace engine {
namespace {

/// The places along one bezier piece that may become vertices.
constexpr int kSamplesPerSegment = 64;
constexpr float kSamePointDistance = 1e-5f;

// Moving the four control points moves the whole curve with them. Doing it before sampling means
// that angles and distances are measured in world space, even under uneven scale.
BezierSegment Transformed(const BezierSegment& segment, const Mat4& matrix) {
    const auto moved = [&](const Vec3& point) { return Vec3(matrix * Vec4(point, 1)); };
    return {moved(segment.start), moved(segment.startControl), moved(segment.endControl), moved(segment.end)};
}

}  // namespace

VertexPath::VertexPath(const BezierPath& bezier, const Mat4& localToWorld, float maxAngleError,
                       float minVertexDistance) {
    for (const BezierSegment& segment : bezier.Segments()) {
        AddSegment(Transformed(segment, localToWorld), maxAngleError, minVertexDistance);
    }
    // The box has to start on a vertex, or it would also enclose wherever its centre was before.
    _bounds.center = _points.front();
    for (const Vec3& point : _points) _bounds.Encapsulate(point);
}

void VertexPath::AddSegment(const BezierSegment& segment, float maxAngleError, float minVertexDistance) {
    // Only the first piece adds its start, and does so before the length test, so that a path of
    // no length still has a vertex. Later pieces start at the vertex that ended the one before.
    if (_points.empty()) AddVertex(segment.start, segment.DirectionAt(0));
    if (glm::distance(segment.start, segment.end) <= kSamePointDistance) return;
    // At a corner the vertex is doubled, so that each side keeps its own direction.
    if (Angle(_directions.back(), segment.DirectionAt(0)) > maxAngleError || _directions.back() == Vec3(0)) {
        // A zero direction is left when the path opens with a point listed twice; this second
        // vertex at the same place supplies a real one.
        AddVertex(_points.back(), segment.DirectionAt(0));
    }
    for (int sample = 1; sample < kSamplesPerSegment; ++sample) {
        const float t = static_cast<float>(sample) / kSamplesPerSegment;
        const Vec3 point = segment.PointAt(t);
        const Vec3 direction = segment.DirectionAt(t);
        // Measured from the last vertex kept, not the last sample, so slight bends add up: at 0.2
        // degrees a sample and a limit of 0.3, the second sample makes a vertex.
        const bool turned = Angle(_directions.back(), direction) > maxAngleError;
        if (turned && glm::distance(_points.back(), point) >= minVertexDistance) AddVertex(point, direction);
    }
    AddVertex(segment.end, segment.DirectionAt(1));
}

void VertexPath::AddVertex(const Vec3& point, const Vec3& direction) {
    // Must come before the point is stored, as it measures from the previous one.
    _distances.push_back(_points.empty() ? 0 : Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
    _directions.push_back(direction);
}

VertexPath::Place VertexPath::PlaceAt(float time) const {
    const float distance = Clamp01(time) * Length();
    // With distances 0, 4 and 10, time 0.7 means 7: `next` is 2 and the share 0.5. The first
    // distance is 0, so `next` is at least 1. At a doubled vertex the later one is taken, and with
    // it the direction that leaves the corner.
    const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) return {next - 1, next - 1, 0};
    return {next - 1, next, InverseLerp(_distances[next - 1], _distances[next], distance)};
}

Vec3 VertexPath::PointAtTime(float time) const {
    const Place place = PlaceAt(time);
    return Lerp(_points[place.from], _points[place.to], place.share);
}

Vec3 VertexPath::DirectionAtTime(float time) const {
    const Place place = PlaceAt(time);
    const Vec3 direction = Normalized(Lerp(_directions[place.from], _directions[place.to], place.share));
    // Opposite directions cancel out half way between; the later one then stands in.
    return direction != Vec3(0) ? direction : _directions[place.to];
}

float VertexPath::ClosestTime(const Vec3& position) const {
    float nearest = kInfinity;
    float distanceAlong = 0;
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec3 piece = _points[i] - _points[i - 1];
        const Vec3 offset = position - _points[i - 1];
        // Projects the position onto the piece: for a piece (4, 0, 0) and an offset (1, 2, 0) that
        // is 4 of 16, a share of 0.25, and the squared gap is 4.
        const float share = InverseLerp(0, LengthSquared(piece), glm::dot(offset, piece));
        const float gap = LengthSquared(offset - piece * share);
        // Squared gaps are enough for comparing, and skipping equal ones keeps the earliest.
        if (gap >= nearest) continue;
        nearest = gap;
        distanceAlong = Lerp(_distances[i - 1], _distances[i], share);
    }
    return InverseLerp(0, Length(), distanceAlong);
}

}  // namespace engine
