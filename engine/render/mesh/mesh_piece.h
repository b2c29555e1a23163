#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math/color.h"
#include "engine/base/ref.h"

namespace engine {

class Mesh;
template <class T>
class TypeBuilder;

/// Shapes are centred on their origin. Round ones stand along y; flat ones lie in the xy plane.
enum class PieceShape { Group, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Tube, Quad };

enum class PieceAxis { X, Y, Z };

/// Copies of a piece. Each is the one before it, turned about the origin of the piece's parent and then moved.
struct PieceRepeat {
    static void Describe(TypeBuilder<PieceRepeat>& type);

    int count = 1;
    Vec3 step;
    Vec3 turn;
    /// Spreads the copies evenly round this axis, in place of `turn`.
    std::optional<PieceAxis> around;
};

/// How a piece's pose differs when the blend shape of that name is at its full weight.
struct PieceBlend {
    static void Describe(TypeBuilder<PieceBlend>& type);

    std::string name;
    Vec3 move;
    Vec3 turn;
    Vec3 scale{1, 1, 1};
};

/// One part of a model, as content writes it; docs/drawing.md says which shape reads which measure. Lengths are
/// metres and angles degrees.
struct MeshPiece {
    static void Describe(TypeBuilder<MeshPiece>& type);

    /// Throws `ArgumentFailure` when its own measures make no shape.
    void Check() const;

    PieceShape shape = PieceShape::Group;
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 1;
    /// The diameter of a torus's ring, or the depth of an extrusion.
    float thickness = 0.1f;
    /// The radius of edges.
    float round = 0;
    /// The radius of an outline's corners, or of a box's upright edges.
    float corner = 0;
    /// The width at the top, as a share of that at the bottom.
    float taper = 1;
    /// How far the top is turned about y against the bottom.
    float twist = 0;
    float arc = 360;
    std::vector<Vec2> outline;
    /// How many times the outline's points are repeated round the origin.
    int symmetry = 1;
    std::vector<Vec3> path;
    /// Round shapes: the steps round, or 0 to choose by size.
    int sides = 0;
    /// Cuts the shape into this many bands along y, so that it can be twisted or bent.
    int bands = 1;
    bool faceted = false;

    /// These are placed with the piece, and take from it whatever of its finish they leave open.
    std::vector<MeshPiece> pieces;
    Ref<Mesh> mesh;

    Vec3 at;
    Vec3 turn;
    Vec3 scale{1, 1, 1};
    /// Lays the shape's y axis from `at` to this point, in place of `height`.
    std::optional<Vec3> to;
    PieceRepeat repeat;
    /// Adds a mirror image across the parent's origin. Across x, it swaps "Left" and "Right" in the names of bones.
    std::optional<PieceAxis> mirror;
    std::vector<PieceBlend> blends;

    std::optional<Color> color;
    /// The colour at the shape's bottom, from which it fades to `color` at its top.
    std::optional<Color> shade;
    std::optional<float> glow;
    std::optional<float> gloss;
    std::optional<int> slot;
    std::optional<std::string> bone;
    /// Multiplies the number of steps in curves, also for the pieces inside.
    float detail = 1;
};

}  // namespace engine
