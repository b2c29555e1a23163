/*
 * Ties the fields of a piece, its repeats and its blends to the names that content uses, and tests
 * a piece's measures. The `Describe` methods give a `TypeBuilder` pairs of name and member, and
 * the piece's also hands over `Check` to run after loading. `Check` changes nothing: it returns or
 * throws, and the shape builder relies on the limits it sets.
 */
#include "engine/render/mesh/mesh_piece.h"

#include "engine/render/mesh/mesh.h"

namespace engine {

void PieceRepeat::Describe(TypeBuilder<PieceRepeat>& type) {
    type.Field("count", &PieceRepeat::count);
    type.Field("step", &PieceRepeat::step);
    type.Field("turn", &PieceRepeat::turn);
    type.Field("around", &PieceRepeat::around);
}

void PieceBlend::Describe(TypeBuilder<PieceBlend>& type) {
    type.Field("name", &PieceBlend::name);
    type.Field("move", &PieceBlend::move);
    type.Field("turn", &PieceBlend::turn);
    type.Field("scale", &PieceBlend::scale);
}

void MeshPiece::Describe(TypeBuilder<MeshPiece>& type) {
    type.Field("shape", &MeshPiece::shape);
    type.Field("size", &MeshPiece::size);
    type.Field("radius", &MeshPiece::radius);
    type.Field("height", &MeshPiece::height);
    type.Field("thickness", &MeshPiece::thickness);
    type.Field("round", &MeshPiece::round);
    type.Field("corner", &MeshPiece::corner);
    type.Field("taper", &MeshPiece::taper);
    type.Field("twist", &MeshPiece::twist);
    type.Field("arc", &MeshPiece::arc);
    type.Field("outline", &MeshPiece::outline);
    type.Field("symmetry", &MeshPiece::symmetry);
    type.Field("path", &MeshPiece::path);
    type.Field("sides", &MeshPiece::sides);
    type.Field("bands", &MeshPiece::bands);
    type.Field("faceted", &MeshPiece::faceted);
    type.Field("pieces", &MeshPiece::pieces);
    type.Field("mesh", &MeshPiece::mesh);
    type.Field("at", &MeshPiece::at);
    type.Field("turn", &MeshPiece::turn);
    type.Field("scale", &MeshPiece::scale);
    type.Field("to", &MeshPiece::to);
    type.Field("repeat", &MeshPiece::repeat);
    type.Field("mirror", &MeshPiece::mirror);
    type.Field("blends", &MeshPiece::blends);
    type.Field("color", &MeshPiece::color);
    type.Field("shade", &MeshPiece::shade);
    type.Field("glow", &MeshPiece::glow);
    type.Field("gloss", &MeshPiece::gloss);
    type.Field("slot", &MeshPiece::slot);
    type.Field("bone", &MeshPiece::bone);
    type.Field("detail", &MeshPiece::detail);
    // `BuildShape` runs the same check again, which covers pieces that are filled in by code.
    type.AfterLoad(&MeshPiece::Check);
}

void MeshPiece::Check() const {
    // The test ignores the shape, so a sphere with a `height` of 0 is refused too. Those in the
    // second list may be 0: a `taper` of 0 ends in a point.
    if (std::min({size.x, size.y, radius, height, thickness, detail}) <= 0 ||
        std::min({size.z, taper, round, corner}) < 0) {
        throw ArgumentFailure("A piece's measures must be positive");
    }
    // `sides` may be 0, which leaves the count to the tessellation. `bands` and `symmetry` are
    // divisors later on, so they start at 1.
    if (std::min(bands, symmetry) < 1 || sides < 0 || std::max({bands, symmetry, sides}) > 256) {
        throw ArgumentFailure("A piece's bands, sides and symmetry must be within 1..256");
    }
    if (shape == PieceShape::Tube && path.size() < 2) throw ArgumentFailure("A tube's path needs at least two points");
    // Counts the points after symmetry: one point with a symmetry of 3 passes, two points with a
    // symmetry of 1 do not.
    if ((shape == PieceShape::Lathe || shape == PieceShape::Extrude) && outline.size() * symmetry < 3) {
        throw ArgumentFailure("An outline needs at least three points");
    }
}

}  // namespace engine
