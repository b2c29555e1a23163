/*
 * Turns a tree of pieces into one mesh. `PieceWalk::Add` makes a piece's shape, adds the pieces
 * inside it in the same space, then places, repeats and mirrors the whole into its parent, while
 * `Finish` carries colour, bone, slot and detail downwards. Bones and blend shapes get their
 * numbers as the walk first meets their names. `BuildMesh` walks once at rest, then once more for
 * each blend shape, and stores how far the vertices moved.
 */
#include "engine/render/mesh/mesh_builder.h"

#include <utility>

#include "engine/base/failure.h"
#include "engine/base/math/rotation.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/shapes/piece_shape.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxSlots = 16;
constexpr size_t kMaxVertices = 1'000'000;

/// What a piece hands down to those inside it.
struct Finish {
    Finish With(const MeshPiece& piece) const {
        // What a piece leaves unset comes from outside, but a piece with a colour of its own drops
        // the inherited shade, which went with another colour. Detail multiplies: 0.5 inside 0.5
        // makes 0.25.
        return {piece.color.value_or(color),
                piece.color || piece.shade ? piece.shade : shade,
                piece.glow.value_or(glow),
                piece.gloss.value_or(gloss),
                piece.slot.value_or(slot),
                piece.bone.value_or(bone),
                {tessellation.detail * piece.detail},
                depth + 1};
    }

    Color color;
    std::optional<Color> shade;
    float glow = 0;
    float gloss = 1;
    int slot = 0;
    std::string bone;
    Tessellation tessellation;
    int depth = 0;
};

Vec3 UnitOf(PieceAxis axis) {
    return Mat3(1)[static_cast<int>(axis)];
}

std::string OtherSide(std::string name) {
    // Only the first match is swapped, and "Left" is looked for first: "LeftArm" becomes
    // "RightArm". A name with neither comes back unchanged.
    for (const auto& [side, other] :
         {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const size_t at = name.find(side); at != std::string::npos) return name.replace(at, side.size(), other);
    }
    return name;
}

size_t IndexOrAdd(std::vector<std::string>& names, const std::string& name) {
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) names.push_back(name);
    return index;
}

/// One walk over the pieces, with at most one blend shape at its full weight.
class PieceWalk {
public:
    explicit PieceWalk(std::optional<std::string> blend = {}) : _blend(std::move(blend)) {}

    /// Adds the piece and its copies to `parent`.
    void Add(MeshData& parent, const MeshPiece& piece, const Finish& inherited) {
        const Finish finish = inherited.With(piece);
        // The root has depth 1, so 32 levels pass and the 33rd throws. Without this, a mesh that
        // includes itself would recurse without end.
        if (finish.depth > kMaxDepth) throw ArgumentFailure("Pieces nest too deeply: does a mesh include itself?");
        for (const PieceBlend& blend : piece.blends) IndexOrAdd(blends, blend.name);

        MeshData one = PaintedShape(piece, finish);
        for (const MeshPiece& inner : piece.pieces) Add(one, inner, finish);
        if (piece.mesh) Add(one, piece.mesh->Root(), finish);

        const MeshData copies = Repeated(one, Placement(piece), piece.repeat);
        parent.Append(copies, Mat4(1));
        if (piece.mirror) AddMirrored(parent, copies, *piece.mirror);
    }

    std::vector<std::string> bones;
    std::vector<std::string> blends;

private:
    uint16_t BoneNumber(const std::string& name) {
        return name.empty() ? 0 : static_cast<uint16_t>(IndexOrAdd(bones, name) + 1);
    }

    MeshData PaintedShape(const MeshPiece& piece, const Finish& finish) {
        if (finish.slot < 0 || finish.slot >= kMaxSlots) throw ArgumentFailure("There is no slot {}", finish.slot);
        MeshData shape = BuildShape(piece, finish.tessellation);
        if (shape.vertices.empty()) return shape;
        const uint16_t bone = BoneNumber(finish.bone);
        for (MeshVertex& vertex : shape.vertices) {
            // 0 at the shape's lowest point, where the shade shows, and 1 at its top. It is
            // measured before the piece is placed, so the gradient turns with the piece.
            const float up = InverseLerp(shape.bounds.Min().y, shape.bounds.Max().y, vertex.position.y);
            vertex.color = Lerp(finish.shade.value_or(finish.color), finish.color, up);
            vertex.glow = ToInt<uint8_t>(finish.glow * 255);
            vertex.gloss = ToInt<uint8_t>(finish.gloss * MeshVertex::kPlainGloss);
            vertex.bone = bone;
        }
        // The triangles move from slot 0 to the piece's own slot. The right side runs first, so
        // slot 0 has been emptied before the other call to `Slot` may resize the list.
        shape.Slot(finish.slot) = std::exchange(shape.Slot(0), {});
        return shape;
    }

    Mat4 Placement(const MeshPiece& piece) const {
        Pose pose{piece.at, FromEuler(piece.turn)};
        // The piece is centred between its two ends with its up axis along them: from {0, 0, 0} to
        // {0, 0, 4} the centre is {0, 0, 2}. Its own turn is applied before that.
        if (piece.to) pose = {(piece.at + *piece.to) / 2.0f, FromToRotation(kUp, *piece.to - piece.at) * pose.rotation};
        Vec3 scale = piece.scale;
        for (const PieceBlend& blend : piece.blends) {
            // In the walk at rest `_blend` is empty and equals no name, so every blend is skipped.
            if (blend.name != _blend) continue;
            pose = {pose.position + blend.move, FromEuler(blend.turn) * pose.rotation};
            scale *= blend.scale;
        }
        return ComposeMatrix(pose.position, pose.rotation, scale);
    }

    static MeshData Repeated(const MeshData& one, Mat4 placement, const PieceRepeat& repeat) {
        if (repeat.count < 1 || std::max<size_t>(one.vertices.size(), 1) * repeat.count > kMaxVertices) {
            throw ArgumentFailure("A piece of {} vertices cannot be repeated {} times", one.vertices.size(),
                                  repeat.count);
        }
        const Quat turn =
            repeat.around ? AngleAxis(360.0f / repeat.count, UnitOf(*repeat.around)) : FromEuler(repeat.turn);
        const Mat4 step = ComposeMatrix(repeat.step, turn, Vec3(1));
        MeshData copies;
        // Each step is applied on top of the last, in the parent's space. With `around` and a
        // count of 4, the copies are turned by 0, 90, 180 and 270 degrees.
        for (int i = 0; i < repeat.count; ++i, placement = step * placement) copies.Append(one, placement);
        return copies;
    }

    void AddMirrored(MeshData& parent, const MeshData& copies, PieceAxis axis) {
        const size_t first = parent.vertices.size();
        // For X the scale is {-1, 1, 1}; `Append` sees that it mirrors and reverses the triangles.
        parent.Append(copies, ComposeMatrix({}, {}, 1.0f - 2.0f * UnitOf(axis)));
        if (axis != PieceAxis::X) return;
        for (MeshVertex& vertex : std::span(parent.vertices).subspan(first)) {
            if (vertex.bone != 0) vertex.bone = BoneNumber(OtherSide(bones[vertex.bone - 1]));
        }
    }

    std::optional<std::string> _blend;
};

/// A blend changes poses only, so building again with it gives the same vertices in other places.
BlendShape BuildBlendShape(const MeshPiece& root, const MeshData& atRest, const std::string& name) {
    MeshData blended;
    PieceWalk(name).Add(blended, root, {});
    BlendShape shape{name};
    for (uint32_t i = 0; i < atRest.vertices.size(); ++i) {
        const MeshVertex &from = atRest.vertices[i], &to = blended.vertices[i];
        // A vertex that the blend does not touch comes from the same arithmetic in both walks, so
        // comparing exactly is enough to leave it out.
        if (from.position == to.position && from.normal == to.normal) continue;
        shape.shifts.push_back({i, to.position - from.position, to.normal - from.normal});
    }
    return shape;
}

}  // namespace

MeshData BuildMesh(const MeshPiece& root) {
    MeshData mesh;
    PieceWalk walk;
    walk.Add(mesh, root, {});
    for (const std::string& name : walk.bones) mesh.bones.push_back({name});
    for (const std::string& name : walk.blends) mesh.blendShapes.push_back(BuildBlendShape(root, mesh, name));
    mesh.MeasureBounds();
    return mesh;
}

}  // namespace engine
