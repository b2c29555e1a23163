/*
 * Builds the mesh of one piece from its measures. `BuildShape` checks the piece, has `PlainShape`
 * pick the way to make it, then bends, facets and measures the result. Round shapes become a
 * profile that `Turned` hands to `Lathe`; boxes and extrusions become an outline that `Extruded`
 * hands to `Extrude`; tubes and quads go straight to their sweep. The profiles run from bottom to
 * top with the solid on their left, which makes their normals point outwards.
 */
#include "engine/render/mesh/shapes/piece_shape.h"

#include "engine/base/math/rotation.h"
#include "engine/render/mesh/shapes/sweeps.h"

namespace engine {
namespace {

/// A capsule from point to point has the centres of its ends there, so that two of them meet in a ball.
float HeightOf(const MeshPiece& piece) {
    if (!piece.to) return piece.shape == PieceShape::Box ? piece.size.y : piece.height;
    // Between points 2 apart, a capsule with a radius of 0.5 and a taper of 1 is 3 high: the
    // distance and a radius at both ends.
    const float ends = piece.shape == PieceShape::Capsule ? piece.radius * (1 + piece.taper) : 0;
    return glm::distance(piece.at, *piece.to) + ends;
}

Contour SphereProfile(float radius, int sides) {
    Contour profile;
    // Half as many steps from pole to pole as there are sides round, which keeps the faces near
    // the equator about square.
    AppendArc(profile, {}, radius, -kPi / 2, kPi / 2, std::max(sides / 2, 2));
    return profile;
}

Contour CapsuleProfile(const MeshPiece& piece, int sides) {
    const float topRadius = piece.radius * piece.taper;
    // The distance between the centres of the two end balls. The floor keeps the division below
    // valid when the balls fill the whole height.
    const float length = std::max(HeightOf(piece) - piece.radius - topRadius, 1e-6f);
    // With `to`, the two centres lie evenly about the origin. Without it, the whole height does: a
    // height of 2, a radius of 0.5 and a taper of 0.5 put the centres at -0.5 and 0.75, and the
    // ends at -1 and 1.
    const float bottom = piece.to ? -length / 2 : piece.radius - HeightOf(piece) / 2;
    // Both arcs meet the side at this angle, so the straight side touches both balls without a
    // crease. In the same example it is asin(0.25 / 1.25), about 11.5 degrees.
    const float slope = std::asin(Clamp((piece.radius - topRadius) / length, -1, 1));
    const int steps = std::max((sides + 2) / 4, 2);
    Contour profile;
    AppendArc(profile, {0, bottom}, piece.radius, -kPi / 2, slope, steps);
    AppendArc(profile, {0, bottom + length}, topRadius, slope, kPi / 2, steps);
    return profile;
}

Contour CylinderProfile(const MeshPiece& piece, float taper, const Tessellation& tessellation) {
    const float half = HeightOf(piece) / 2;
    // Runs from the axis out along the bottom, up the side and back to the axis. With a taper of 0
    // the last two corners fall together, and `RoundedContour` drops one.
    const std::array<Vec2, 4> corners{{{0, -half}, {piece.radius, -half}, {piece.radius * taper, half}, {0, half}}};
    return RoundedContour(corners, LineEnds::Open, piece.round, tessellation);
}

Contour TorusProfile(const MeshPiece& piece, const Tessellation& tessellation) {
    Contour profile;
    // The first and last points share a place on the inner side of the ring, which closes the
    // surface.
    AppendArc(profile, {piece.radius, 0}, piece.thickness / 2, -kPi, kPi, tessellation.Sides(piece.thickness / 2));
    return profile;
}

/// The outline with its symmetry spelled out, running anticlockwise.
std::vector<Vec2> OutlineOf(const MeshPiece& piece) {
    std::vector<Vec2> sector = piece.outline;
    // The origin closes the sector, so that the sign of its area tells which way the points run
    // round it.
    if (piece.symmetry > 1) sector.emplace_back();
    const bool clockwise = SignedArea(sector) < 0;
    std::vector<Vec2> points;
    for (int copy = 0; copy < piece.symmetry; ++copy) {
        // The copies follow one another in the direction in which the points run; the other way,
        // the outline would double back between copies.
        const Quat turn = AngleAxis((clockwise ? -360.0f : 360.0f) * copy / piece.symmetry, kForward);
        for (const Vec2& point : piece.outline) points.emplace_back(turn * Vec3(point, 0));
    }
    if (clockwise) std::ranges::reverse(points);
    return points;
}

MeshData Turned(const MeshPiece& piece, const Contour& profile, int sides) {
    const float arc = Clamp(piece.arc, 1, 360);
    // `sides` counts a whole circle and shrinks with the arc: 28 sides over 90 degrees leave 7. A
    // count set on the piece is taken as it is, whatever the arc.
    const int steps = piece.sides > 0 ? piece.sides : std::max(CeilToInt(sides * arc / 360), 2);
    // The extra rows give `Wring` vertices to move between the bottom and the top.
    return Lathe(piece.bands > 1 ? SplitByHeight(profile, HeightOf(piece) / piece.bands) : profile, steps, arc);
}

MeshData LatheShape(const MeshPiece& piece, const Tessellation& tessellation) {
    const std::vector<Vec2> outline = OutlineOf(piece);
    const Contour profile = RoundedContour(outline, LineEnds::Open, piece.round, tessellation);
    // The widest point sets the number of sides. `Check` has made sure that the outline is not
    // empty.
    return Turned(piece, profile, tessellation.Sides(std::ranges::max(outline, {}, [](Vec2 p) { return p.x; }).x));
}

MeshData Extruded(std::span<const Vec2> outline, float corner, float depth, const MeshPiece& piece,
                  const Tessellation& tessellation) {
    // At most half the depth, so that the bevels of front and back do not overlap.
    const float bevel = std::min(piece.round, depth / 2);
    return Extrude(RoundedContour(outline, LineEnds::Closed, corner, tessellation),
                   {depth, bevel, tessellation.Steps(bevel, kPi / 2), piece.bands});
}

MeshData BoxShape(MeshPiece piece, const Tessellation& tessellation) {
    const Vec2 half = Vec2(piece.size.x, piece.size.z) / 2.0f;
    // Changes the function's own copy of the piece. A cube of size 1 takes a rounding of at most
    // 0.5.
    piece.round = std::min({piece.round, half.x, half.y, HeightOf(piece) / 2});
    const std::array<Vec2, 4> footprint{{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    MeshData upright;
    // The upright edges are rounded at least as much as the rims, so the bevel has an arc to
    // shrink. The extrusion runs along z; the quarter turn about x stands it up along y.
    upright.Append(Extruded(footprint, std::max(piece.corner, piece.round), HeightOf(piece), piece, tessellation),
                   glm::mat4_cast(AngleAxis(90, kRight)));
    return upright;
}

MeshData PlainShape(const MeshPiece& piece, const Tessellation& tessellation) {
    const bool tapers = piece.shape == PieceShape::Capsule || piece.shape == PieceShape::Cylinder;
    // A capsule or cylinder that widens upwards takes its sides from the larger top radius.
    const int sides = tessellation.Sides(piece.radius * (tapers ? std::max(piece.taper, 1.0f) : 1));
    switch (piece.shape) {
        case PieceShape::Group: break;
        case PieceShape::Box: return BoxShape(piece, tessellation);
        case PieceShape::Sphere:
            return Turned(piece, SphereProfile(piece.radius, piece.sides ? piece.sides : sides), sides);
        case PieceShape::Capsule: return Turned(piece, CapsuleProfile(piece, sides), sides);
        case PieceShape::Cylinder: return Turned(piece, CylinderProfile(piece, piece.taper, tessellation), sides);
        // A cone is a cylinder with a taper of 0; the piece's own taper is not read.
        case PieceShape::Cone: return Turned(piece, CylinderProfile(piece, 0, tessellation), sides);
        case PieceShape::Torus: return Turned(piece, TorusProfile(piece, tessellation), sides);
        case PieceShape::Lathe: return LatheShape(piece, tessellation);
        case PieceShape::Extrude: return Extruded(OutlineOf(piece), piece.corner, piece.thickness, piece, tessellation);
        case PieceShape::Tube: return Tube(piece.path, piece.radius, piece.radius * piece.taper, tessellation);
        case PieceShape::Quad: return Quad(Vec2(piece.size));
    }
    return {};
}

/// Narrows and wrings the shape from its bottom to its top.
void Wring(MeshData& mesh, float taper, float twist) {
    const float bottom = mesh.bounds.Min().y;
    const float height = std::max(mesh.bounds.size.y, 1e-6f);
    for (MeshVertex& vertex : mesh.vertices) {
        const float t = (vertex.position.y - bottom) / height;
        // The floor keeps the matrix invertible at the tip of a taper of 0, as the normals need.
        // With a taper of 0.5 and a twist of 90, the middle has a width of 0.75 and a turn of 45
        // degrees.
        const float width = std::max(LerpUnclamped(1.0f, taper, t), 1e-3f);
        const Mat3 level = Mat3(ComposeMatrix({}, AngleAxis(twist * t, kUp), {width, 1, width}));
        vertex.position = level * vertex.position;
        const Vec3 outward = vertex.position * Vec3(1, 0, 1);
        // How far the point shifts sideways over the full height, from the change in width and
        // from the turn. `outward` must come from the moved position, as it already holds the
        // width and turn of this level.
        const Vec3 lean = outward * ((taper - 1) / width) + glm::cross(kUp, outward) * (twist * kDegreesToRadians);
        vertex.normal = DirectionOf(NormalMatrix({level[0], kUp + lean / height, level[2]}) * vertex.normal);
    }
}

}  // namespace

MeshData BuildShape(const MeshPiece& piece, const Tessellation& tessellation) {
    piece.Check();
    MeshData mesh = PlainShape(piece, tessellation);
    // `Wring` reads the bounds for the bottom and height, so they are needed before it. They are
    // measured again below because wringing moves vertices and faceting starts a new mesh.
    mesh.MeasureBounds();
    // The round shapes have their taper in their profile.
    const float taper = piece.shape == PieceShape::Box || piece.shape == PieceShape::Extrude ? piece.taper : 1;
    if (taper != 1 || piece.twist != 0) Wring(mesh, taper, piece.twist);
    // After the wringing, so that the flat normals match the final places of the corners.
    if (piece.faceted) mesh = Faceted(mesh);
    mesh.MeasureBounds();
    return mesh;
}

}  // namespace engine
