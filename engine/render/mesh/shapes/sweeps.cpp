/*
 * Sweeps flat lines through space to make surfaces, and adds flat faces where a sweep leaves an
 * opening. `Lathe`, `Extrude`, `Tube` and `Quad` lay down vertices in rows of equal length, and
 * `JoinRows` then links neighbouring rows. It takes in every vertex present, so it must run before
 * `AddFace` adds the end faces. Triangles go through `AddTriangle`, which settles their winding
 * from the normals, so the sweeps need not mind the order of corners. `Faceted` works on a
 * finished mesh instead.
 */
#include "engine/render/mesh/shapes/sweeps.h"

#include "engine/base/math/rotation.h"

namespace engine {
namespace {

/// Faces the triangle the way its normals point, and leaves it out when it has no area.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const float shortest = std::min({glm::distance(va.position, vb.position), glm::distance(vb.position, vc.position),
                                     glm::distance(vc.position, va.position)});
    // Rows shrink to a point at a pole, and sharp corners are two points in one place; both make
    // triangles with a side of no length.
    if (shortest < 1e-5f) return;
    const Vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.Slot(0).insert(mesh.Slot(0).end(), {a, b, c});
}

/// Joins all the vertices so far, which lie in rows of `columns`.
void JoinRows(MeshData& mesh, size_t columns) {
    const auto stride = static_cast<uint32_t>(columns);
    // Takes `i` as the first corner of a cell between its row and the next, and stops before the
    // last row. Four vertices in two columns give the triangles 0, 1, 3 and 0, 3, 2.
    for (uint32_t i = 0; i + stride + 1 < mesh.vertices.size(); ++i) {
        // The last vertex of a row has no neighbour; the next index already belongs to the
        // following row.
        if (i % stride == stride - 1) continue;
        AddTriangle(mesh, i, i + 1, i + stride + 1);
        AddTriangle(mesh, i, i + stride + 1, i + stride);
    }
}

/// Fills `polygon`; `place` makes the vertex of each of its points.
template <class Place>
void AddFace(MeshData& mesh, std::span<const Vec2> polygon, Place place) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The face gets vertices of its own, since its normals differ from those of the wall it meets.
    for (const Vec2& point : polygon) mesh.vertices.push_back(place(point));
    for (const auto& [a, b, c] : Triangulate(polygon)) AddTriangle(mesh, first + a, first + b, first + c);
}

std::vector<Vec2> InsetPoints(const Contour& contour, float distance) {
    std::vector<Vec2> points;
    for (const ContourPoint& point : contour) points.push_back(point.Inset(distance));
    return points;
}

/// How far along the line each point is, 0..1.
template <class Point>
std::vector<float> SharesOfLength(const std::vector<Point>& line) {
    std::vector<float> shares(line.size());
    for (size_t i = 1; i < line.size(); ++i) shares[i] = shares[i - 1] + glm::distance(line[i - 1], line[i]);
    // The total stands in the last element, which is divided last, so it holds until all the
    // others are done. Steps of 1 and 3 give 0, 0.25 and 1.
    for (float& share : shares) share /= std::max(shares.back(), 1e-6f);
    return shares;
}

/// The cut through an extrusion's wall: x is minus the inset and y is z.
Contour WallProfile(const Extrusion& extrusion, float bevel) {
    const float straight = extrusion.depth / 2 - bevel;
    // Without a bevel the wall is one straight strip, facing outwards from front to back.
    if (bevel <= 0) return {{{0, -straight}, {1, 0}}, {{0, straight}, {1, 0}}};
    Contour profile;
    // With a depth of 1 and a bevel of 0.1, this arc runs from an inset of 0.1 at z -0.5 to no
    // inset at z -0.4. The second arc mirrors it, and the gap between them is the straight wall.
    AppendArc(profile, {-bevel, -straight}, bevel, -kPi / 2, 0, extrusion.bevelSteps);
    AppendArc(profile, {-bevel, straight}, bevel, 0, kPi / 2, extrusion.bevelSteps);
    return profile;
}

std::vector<Vec3> SmoothCurve(std::span<const Vec3> path, int steps) {
    std::vector<Vec3> curve{path.front()};
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3& from = path[i];
        const Vec3& to = path[i + 1];
        // A cubic curve per stretch, which passes through the path's points. At an inner point the
        // offset is a sixth of the way between its neighbours, the same for the stretch before and
        // the one after, so the curve has no kink there. The two ends use a third of their own
        // stretch.
        const Vec3 leaving = i > 0 ? (to - path[i - 1]) / 6.0f : (to - from) / 3.0f;
        const Vec3 arriving = i + 2 < path.size() ? (path[i + 2] - from) / 6.0f : (to - from) / 3.0f;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps, s = 1 - t;
            curve.push_back(from * (s * s * s) + (from + leaving) * (3 * s * s * t) +
                            (to - arriving) * (3 * s * t * t) + to * (t * t * t));
        }
    }
    return curve;
}

/// One row of a tube. `tilt` lifts it towards the tube's direction, in radians, to round off an end.
void AddTubeRow(MeshData& mesh, const Pose& pose, float radius, float tilt, int sides, float v) {
    for (int side = 0; side <= sides; ++side) {
        const float u = static_cast<float>(side) / sides;
        // At a tilt of 0 the row is a full ring; at plus or minus a quarter turn it shrinks to a
        // single point ahead or behind.
        const Vec2 round = Vec2(std::cos(u * 2 * kPi), std::sin(u * 2 * kPi)) * std::cos(tilt);
        const Vec3 normal = pose.rotation * Vec3(round, std::sin(tilt));
        mesh.vertices.push_back({pose.position + normal * radius, normal, {u, v}});
    }
}

}  // namespace

MeshData Lathe(const Contour& profile, int sides, float degrees) {
    MeshData mesh;
    const std::vector<Vec2> points = InsetPoints(profile, 0);
    const std::vector<float> along = SharesOfLength(points);
    const auto outward = [&](float u) {
        // The middle of the arc faces -z, and an arc under 360 degrees opens towards +z. A whole
        // circle has its seam there.
        const float angle = (u - 0.5f) * degrees * kDegreesToRadians;
        return Vec3(std::sin(angle), 0, -std::cos(angle));
    };
    for (size_t row = 0; row < profile.size(); ++row) {
        // One column more than there are sides: on a whole circle the last lies on the first, but
        // with a `u` of 1 instead of 0.
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / sides;
            const auto turned = [out = outward(u)](Vec2 flat) { return out * flat.x + kUp * flat.y; };
            mesh.vertices.push_back({turned(points[row]), turned(profile[row].normal), {u, along[row]}});
        }
    }
    JoinRows(mesh, sides + 1);
    // A part turn leaves two cut faces to fill, one at each end of the arc.
    if (degrees >= 360) return mesh;
    for (const float u : {0.0f, 1.0f}) {
        // The cross product points the way `u` grows. The factor is -1 at the start and 1 at the
        // end, so both faces look away from the solid.
        const Vec3 normal = glm::cross(outward(u), kUp) * (2 * u - 1);
        AddFace(mesh, points, [&](Vec2 p) { return MeshVertex{outward(u) * p.x + kUp * p.y, normal, {u, 0.5f}}; });
    }
    return mesh;
}

MeshData Extrude(const Contour& outline, const Extrusion& extrusion) {
    MeshData mesh;
    if (outline.empty()) return mesh;
    const float bevel = Clamp(extrusion.bevel, 0, extrusion.depth / 2);
    Bounds extent{Vec3(outline.front().position, 0), {}};
    for (const ContourPoint& point : outline) extent.Encapsulate(Vec3(point.position, 0));
    // Maps the outline's extent to 0..1. The floor avoids a division by 0 for an outline without
    // width or height.
    const auto uvOf = [&](Vec2 p) { return (p - Vec2(extent.Min())) / glm::max(Vec2(extent.size), 1e-6f); };

    for (const ContourPoint& wall : SplitByHeight(WallProfile(extrusion, bevel), extrusion.depth / extrusion.bands)) {
        // Goes one past the end and wraps, so the first point is repeated and the ring closes.
        for (size_t i = 0; i <= outline.size(); ++i) {
            const ContourPoint& point = outline[i % outline.size()];
            // The profile holds the inset as a negative x, hence the sign.
            const Vec2 flat = point.Inset(-wall.position.x);
            mesh.vertices.push_back(
                {{flat, wall.position.y}, {point.normal * wall.normal.x, wall.normal.y}, uvOf(flat)});
        }
    }
    JoinRows(mesh, outline.size() + 1);
    for (const float side : {-1.0f, 1.0f}) {
        // Inset by the full bevel, which is where the wall's first and last rows end.
        AddFace(mesh, InsetPoints(outline, bevel), [&](Vec2 p) {
            return MeshVertex{{p, side * extrusion.depth / 2}, kForward * side, uvOf(p)};
        });
    }
    return mesh;
}

MeshData Tube(std::span<const Vec3> path, float startRadius, float endRadius, const Tessellation& tessellation) {
    MeshData mesh;
    if (path.size() < 2) return mesh;
    // Two points make a straight line, which needs no steps between. At detail 1, a path of three
    // points gives a curve of 7.
    const auto curve = SmoothCurve(path, path.size() == 2 ? 1 : Clamp(RoundToInt(3 * tessellation.detail), 1, 16));
    const std::vector<float> along = SharesOfLength(curve);
    const int sides = tessellation.Sides(std::max(startRadius, endRadius));
    const int endSteps = std::max(sides / 4, 2);
    Quat frame;
    for (size_t i = 0, last = curve.size() - 1; i <= last; ++i) {
        // Each frame is the one before turned as little as it can be, so that the tube does not wring itself.
        frame = FromToRotation(frame * kForward, curve[std::min(i + 1, last)] - curve[i > 0 ? i - 1 : 0]) * frame;
        // Points inside the curve get one row. The first and last get extra rows that tilt up to
        // 90 degrees, so the tube ends in half balls that reach a radius beyond the path.
        for (int step = i == 0 ? -endSteps : 0; step <= (i == last ? endSteps : 0); ++step) {
            AddTubeRow(mesh, {curve[i], frame}, Lerp(startRadius, endRadius, along[i]), kPi / 2 * step / endSteps,
                       sides, along[i]);
        }
    }
    JoinRows(mesh, sides + 1);
    return mesh;
}

MeshData Quad(Vec2 size) {
    MeshData mesh;
    // Two rows of two, the lower first, as `JoinRows` expects.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.vertices.push_back({{(uv - 0.5f) * size, 0}, -kForward, uv});
    }
    JoinRows(mesh, 2);
    return mesh;
}

MeshData Faceted(const MeshData& smooth) {
    MeshData mesh;
    for (const auto& indices : smooth.Slots()) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto at = [&](size_t corner) { return smooth.vertices[indices[i + corner]]; };
            // Follows the winding that `AddTriangle` has set, so the flat normal faces the same
            // way as the smooth ones did.
            const Vec3 normal =
                DirectionOf(glm::cross(at(1).position - at(0).position, at(2).position - at(0).position));
            for (size_t corner = 0; corner < 3; ++corner) {
                // Read before the vertex is added, so the size is the index it will have. Corners
                // are not shared: 12 triangles make 36 vertices.
                mesh.Slot(0).push_back(static_cast<uint32_t>(mesh.vertices.size()));
                mesh.vertices.push_back({at(corner).position, normal, at(corner).uv});
            }
        }
    }
    return mesh;
}

}  // namespace engine
