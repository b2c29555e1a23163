/*
 * Builds small meshes from content text and checks them by geometry rather than against stored
 * vertices. Each test writes its pieces through Build, which loads them as a Mesh asset and hands
 * back its data. VolumeOf then turns a mesh into one number that reacts to holes, flipped
 * triangles and wrong sizes. The other tests compare bounds, slots, colours and reported errors.
 */
#include "engine/render/mesh/mesh.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MeshTest : public EngineTest {
public:
    // Each call writes under a new name (mesh1, mesh2 and so on), so no build gets the file or the
    // asset of an earlier one. The result refers to the asset's own data; copy it before changing
    // it.
    const MeshData& Build(std::string_view pieces) {
        const std::string path = fmt::format("mesh{}", ++_count);
        WriteContent(path, fmt::format("{{type: Mesh, pieces: [{}]}}", pieces));
        return Assets::Load<Mesh>(path).Data();
    }

private:
    int _count = 0;
};

/// Right only for a closed surface whose triangles all face outwards. Also checks that normals agree with them.
float VolumeOf(const MeshData& mesh, const Vec3& from) {
    // Sums signed tetrahedra between the point and each triangle. For a unit box seen from its
    // centre, a face's two triangles give 2 * 0.5 / 6 = 1/6, and six faces make 1. An inward
    // triangle subtracts.
    float volume = 0;
    for (const auto& indices : mesh.Slots()) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const MeshVertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                             &c = mesh.vertices[indices[i + 2]];
            const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
            EXPECT_GE(glm::dot(facing, a.normal + b.normal + c.normal), -1e-6f);
            volume += glm::dot(a.position - from, facing) / 6;
        }
    }
    return volume;
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardsAndHoldTheirVolume) {
    // Volumes come from the exact formulas and show how sizes are read. A round of 5 on a box of
    // size 2 is limited to 1, which gives a sphere. The capsule's height of 4 includes its caps:
    // 2π + 4π/3 = 10π/3. The torus's thickness is a diameter, so half of 2π² * 2 * 0.5² is π²/2.
    const std::pair<std::string_view, float> cases[] = {
        {"shape: Box, size: [1, 2, 3]", 6},
        {"shape: Box, size: 2, round: 5", 4 * kPi / 3},
        {"shape: Box, size: 2, corner: 1", 2 * kPi},
        {"shape: Box, taper: 0.5, faceted: true", 7.0f / 12},
        {"shape: Box, size: 2, corner: 1, twist: 90, bands: 32", 2 * kPi},
        {"shape: Sphere, radius: 1, scale: [1, -2, 1]", 8 * kPi / 3},
        {"shape: Capsule, radius: 1, height: 4", 10 * kPi / 3},
        {"shape: Capsule, radius: 1, at: [1, 0, 0], to: [1, 0, 2]", 10 * kPi / 3},
        {"shape: Cylinder, radius: 1, height: 2, round: 0.02, arc: 90", kPi / 2},
        {"shape: Cone, radius: 1, height: 3, bands: 3", kPi},
        {"shape: Torus, radius: 2, thickness: 1, arc: 180", kPi * kPi / 2},
        {"shape: Lathe, outline: [[0, 1], [1, 1], [1, 0], [0, 0]]", kPi},
        {"shape: Extrude, thickness: 1, round: 0.02, outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 3},
        {"shape: Extrude, thickness: 1, corner: 0.01, outline: [[2, 0], [0.5, 0.5]], symmetry: 4", 4},
        {"shape: Tube, radius: 1, path: [[0, 0, 0], [0, 1, 0], [0, 2, 0]]", 10 * kPi / 3},
        {"shape: Box, at: [2, 0, 0], mirror: X, repeat: {count: 3, step: [0, 2, 0]}", 6},
    };
    for (const auto& [piece, volume] : cases) {
        SCOPED_TRACE(piece);
        const MeshData& mesh = Build(fmt::format("{{{}}}", piece));
        // Flat facets cut a little off curved shapes, hence the 4.5 percent of play.
        EXPECT_NEAR(VolumeOf(mesh, {}), volume, volume * 0.045f);
        // A closed surface has the same volume from any point. A hole whose plane runs through the
        // origin adds nothing to the first sum, so only this second point reveals it.
        EXPECT_NEAR(VolumeOf(mesh, {3, 5, 7}), VolumeOf(mesh, {}), 0.01f);
    }
}

TEST_F(MeshTest, IncludedPiecesArePlacedAndTakeTheFinishThatTheyLeaveOpen) {
    WriteContent("bolt",
                 "{type: Mesh, pieces: [{shape: Box}, {shape: Box, at: [0, 1, 0], color: [0, 0, 1], slot: 0}]}");
    const MeshData& mesh =
        Build("{mesh: bolt, at: [3, 0, 0], repeat: {count: 4, around: Y}, color: [1, 0, 0], slot: 1}");

    // Four copies around Y stand at 3 along x and z in both directions, so the width is 2 * 3.5 =
    // 7. The height runs from -0.5 to 1.5.
    EXPECT_LT(glm::distance(mesh.bounds.size, Vec3(7, 2, 7)), 1e-4f);
    // The first box names no finish and takes red and slot 1 from the including piece. The second
    // keeps blue and its slot, even though that slot is 0.
    ASSERT_EQ(mesh.Slots().size(), 2u);
    EXPECT_EQ(mesh.vertices[mesh.Slots()[0][0]].color, PackedColor({0, 0, 1}));
    EXPECT_EQ(mesh.vertices[mesh.Slots()[1][0]].color, PackedColor({1, 0, 0}));
}

TEST_F(MeshTest, EachSlotIsMeasuredUntilItChanges) {
    MeshData mesh = Build("{shape: Box}, {shape: Box, at: [0, 3, 0], size: [2, 1, 2], slot: 1}");

    ASSERT_EQ(mesh.slotBounds.size(), 2u);
    EXPECT_LT(glm::distance(mesh.slotBounds[0].center, Vec3(0)) + glm::distance(mesh.slotBounds[0].size, Vec3(1)),
              1e-4f);
    EXPECT_LT(
        glm::distance(mesh.slotBounds[1].center, Vec3(0, 3, 0)) + glm::distance(mesh.slotBounds[1].size, Vec3(2, 1, 2)),
        1e-4f);
    // Asking for a slot in order to change it already drops the measured slot bounds. They come
    // back with MeasureBounds, also for the slot that is now empty, but not once the mesh has
    // bones.
    mesh.Slot(1).clear();
    EXPECT_TRUE(mesh.slotBounds.empty());
    mesh.MeasureBounds();
    EXPECT_EQ(mesh.slotBounds.size(), 2u);
    mesh.bones.push_back({"arm"});
    mesh.MeasureBounds();
    EXPECT_TRUE(mesh.slotBounds.empty());
}

TEST_F(MeshTest, FaultsAreReportedAndNeverCrash) {
    EXPECT_THROW(Build("{shape: Sphere, radius: -1}"), ContentFailure);
    EXPECT_THROW(Build("{shape: Extrude, outline: [[0, 0], [1, 1]]}"), ContentFailure);
    // A self-crossing outline and one with its points in a single place only have to come back
    // without a crash; their shape is not checked.
    Build(
        "{shape: Extrude, round: 0.01, outline: [[0, 0], [1, 1], [1, 0], [0, 1]]}, {shape: Lathe, outline: [0, 0, 0]}");

    EXPECT_EQ(Build("{mesh: /}").TriangleCount(), 0u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("include itself")));
}

}  // namespace
}  // namespace engine
