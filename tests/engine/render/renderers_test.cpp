/*
 * Loads objects with renderers from scene text, changes them through their public calls and
 * compares what would be drawn. Expected boxes are worked out by hand from the positions in the
 * text. DrawnBounds measures the vertices a renderer hands out for the current moment, while
 * WorldBounds is the renderer's own answer.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/renderers/trail_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using RenderersTest = EngineTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

// Measures the current mesh in world space. The scratch mesh has to live as long as the placed one
// is read, since a bent mesh is written into it.
Bounds DrawnBounds(const MeshRenderer& renderer) {
    MeshData scratch;
    MeshData world;
    const PlacedMesh placed = renderer.CurrentMesh(scratch);
    world.Append(*placed.mesh, placed.toWorld);
    // The pose is already in the positions, so the bone numbers have no further use here and are
    // zeroed before measuring.
    for (MeshVertex& vertex : world.vertices) vertex.bone = 0;
    world.MeasureBounds();
    return world.bounds;
}

void ExpectBox(const Bounds& bounds, const Vec3& min, const Vec3& max) {
    EXPECT_LT(glm::distance(bounds.Min(), min), 1e-3f);
    EXPECT_LT(glm::distance(bounds.Max(), max), 1e-3f);
}

TEST_F(RenderersTest, OwnMaterialsAndBlocksLeaveTheSharedMaterialAlone) {
    // The list holds one material but the box is in slot 1, so slot 1 looks past the end of the
    // list and still shows paint. Making slot 0's material its own must therefore not recolour
    // slot 1.
    WriteContent("paint", "{type: Material, color: [1, 0, 0]}");
    LoadObjects(
        "- {name: toy, components: [{MeshRenderer: {mesh: {pieces: [{shape: Box, slot: 1}]}, materials: [paint]}}]}");
    auto& renderer = At<MeshRenderer>("toy");

    const Ref<Material> own = renderer.OwnMaterial();
    own->SetMainColor(kGreen);
    EXPECT_EQ(renderer.LookOf(0).color, kGreen);
    EXPECT_EQ(renderer.LookOf(1).color, kRed);

    PropertyBlock block;
    block.SetColor("_Color", kBlack);
    renderer.SetPropertyBlock(block, 1);
    EXPECT_EQ(renderer.LookOf(1).color, kBlack);
    EXPECT_EQ(Assets::Load<Material>("paint").GetColor("_Color"), kRed);
    // An empty block takes the override away, and the shared material shows again.
    renderer.SetPropertyBlock({}, 1);
    EXPECT_EQ(renderer.LookOf(1).color, kRed);

    EXPECT_THROW(renderer.GetPropertyBlock(2), RangeFailure);
    EXPECT_THROW(block.SetColor("_Colour", kRed), ArgumentFailure);
    Destroy(At("toy"));
    RunFrames(2);
    // The renderer's own material goes when its object does, even with a Ref still pointing at it.
    EXPECT_FALSE(own);
    EXPECT_TRUE(Renderer::All().empty());
}

TEST_F(RenderersTest, PiecesBlendAndFollowTheirBonesAlsoOutOfTheRig) {
    // The mirrored copy of the box follows RightArm, though the text names only LeftArm.
    LoadObjects(R"(
- name: body
  components:
    - SkinnedMeshRenderer: {pieces: [{shape: Box, bone: LeftArm, mirror: X, blends: [{name: Swell, scale: [1, 3, 1]}]}]}
  children: [{name: LeftArm, position: [-2, 0, 0]}, {name: RightArm, position: [2, 0, 0]}])");
    auto& body = At<SkinnedMeshRenderer>("body");
    SceneObject& arm = At("body/RightArm");
    arm.SetParent(nullptr);
    arm.SetPosition({9, 0, 0});
    // The left box spans -2.5 to -1.5 around its bone. The right one follows its bone to 9,
    // although that is no longer a child of body, and ends at 9.5.
    ExpectBox(body.WorldBounds(), {-2.5f, -0.5f, -0.5f}, {9.5f, 0.5f, 0.5f});

    body.SetBlendShapeWeight(0, 50);
    // Weights run to 100, so 50 goes halfway from scale 1 to 3. The height doubles, and y reaches
    // 1 instead of 0.5.
    ExpectBox(DrawnBounds(body), {-2.5f, -1, -0.5f}, {9.5f, 1, 0.5f});
    EXPECT_THROW(body.SetBlendShapeWeight(1, 50), RangeFailure);

    DestroyNow(arm);
    // With its bone gone, the right box must not be left standing at 9; the left one ends at -1.5.
    EXPECT_LE(DrawnBounds(body).Max().x, 0);
}

TEST_F(RenderersTest, ALatticeTakesTheMeshThroughItsRowsAndKeepsItsOutsideOut) {
    LoadObjects(R"(
- name: rope
  position: [0, 0, 5]
  components: [LatticeDeformer, {MeshRenderer: {deformer: ., mesh: {pieces: [{shape: Box, size: 7, bands: 8}]}}}])");
    auto& lattice = At<LatticeDeformer>("rope");
    lattice.GenerateControlPoints({2, 3, 2});
    for (int i = 0; i < 12; ++i) {
        // Counts x fastest, then y, then z. For i = 9 this gives x = 1, y = 4 % 3 = 1, z = 1, and
        // the point lands at (2, 4, 1).
        const int x = i % 2, y = i / 2 % 3, z = i / 6;
        // Mirrored in x, and bowed in the middle.
        lattice.SetControlPoint(x, y, z, Vec3(1 - x + (y == 1 ? 2 : 0), y * 4, z));
    }
    // The mesh is stretched over the lattice whatever its own size, so the 7 does not show.
    // Reaching x = 3 needs the surface to pass through the middle row, not just lean towards it.
    ExpectBox(DrawnBounds(At<MeshRenderer>("rope")), {0, 0, 5}, {3, 8, 6});

    MeshData bent;
    At<MeshRenderer>("rope").CurrentMesh(bent);
    const auto corner = [&](size_t i) { return bent.vertices[bent.Slots()[0][i]]; };
    for (size_t i = 0; i < bent.Slots()[0].size(); i += 3) {
        const Vec3 facing =
            glm::cross(corner(i + 1).position - corner(i).position, corner(i + 2).position - corner(i).position);
        // Mirroring turns triangles inside out unless their order is swapped as well.
        EXPECT_GT(glm::dot(facing, corner(i).normal), 0);
        // Normals and triangles could agree and both be inverted, so the top is also held against
        // the real upward direction.
        if (corner(i).position.y == 8 && std::abs(corner(i).normal.y) > 0.99f) {
            EXPECT_GT(facing.y, 0);
        }
    }
    EXPECT_THROW(lattice.SetControlPoint(0, 3, 0, {}), RangeFailure);
}

TEST_F(RenderersTest, ATrailIsAsLongAsItsLifetimeAndDiesAwayAtRest) {
    LoadObjects("- {name: ball, components: [{TrailRenderer: {lifetime: 0.5, width: 0, spacing: 0.25}}]}");
    for (int frame = 0; frame < 60; ++frame) {
        At("ball").SetPosition(kRight * (6 * kFrameSeconds * static_cast<float>(frame)));
        RunFrames();
    }
    // At 6 units a second, a lifetime of 0.5 seconds leaves 3 units. The zero width keeps the
    // ribbon itself out of the measured size.
    EXPECT_NEAR(At<TrailRenderer>("ball").WorldBounds().size.x, 3, 0.05f);
    RunSeconds(0.6f);
    EXPECT_NEAR(At<TrailRenderer>("ball").WorldBounds().size.x, 0, 1e-3f);
}

}  // namespace
}  // namespace engine
