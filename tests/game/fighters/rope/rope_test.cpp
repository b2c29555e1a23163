/*
 * Follows ropes from the pool through tying, pulling and untying back to the pool. The tests tie
 * them between objects loaded by the fixture and read their shape from the render positions. A
 * tied rope has to be untied before it can be tied again, and a rope that went back to the pool is
 * recognised by its inactive node. Agents on the tied objects are told of each tie and its end,
 * and may end the tie from inside that call.
 */
#include "game/fighters/rope/rope.h"

#include "engine/render/renderers/line_renderer.h"
#include "framework/core/pools/assets/universal_pool_object.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Writes down each call as a word, so that one string shows both the number of calls and their
// order.
class RecordingAgent : public Component, public IRopeAgent {
public:
    game::ConnectionConfig ConnectionConfig() const override { return {false, 0.25f, 0.5f}; }
    void RegisterRope(Rope& rope, const Connection&, const ConnectedPoint&) override {
        // The rope must already know here whether both its ends are fixed, since agents may ask
        // during the call.
        calls += rope.IsFiniteConnection() ? "whole " : "half ";
        if (refuses) rope.DestroyConnectionAndReturnToPool();
    }
    void UnregisterRope(Rope& rope, const Connection&, const ConnectedPoint&) override {
        calls += "untied ";
        // This calls back into a rope that is just being untied. The rope has to bear that without
        // telling the agent again: the expected logs hold one "untied " for each tie.
        rope.DestroyConnectionAndReturnToPool();
    }

    std::string calls;
    // When set, the agent ends every connection while it is still being registered.
    bool refuses = false;
};

class RopeTest : public EngineTest {
protected:
    RopeTest() {
        Start();
        // The crate has no gravity, so only a rope moves it. Its lid has a collider but no body of
        // its own, so a hit on the lid belongs to the crate.
        LoadObjects(R"(
- {name: wall, position: [0, 2, 0]}
- {name: post, position: [0, 2, 8]}
- name: crate
  position: [4, 2, 0]
  components: [{Rigidbody: {_mass: 25, _useGravity: false}}, BoxCollider]
  children: [{name: lid, position: [0, 2, 0], components: [BoxCollider]}]
)");
    }

    static ConnectionPoint On(std::string_view name) {
        SceneObject& object = At(name);
        Rigidbody* body = object.GetComponent<Rigidbody>();
        // An end on a body has to move with it, while the wall and the post have no body and give
        // fixed ends.
        return body ? ConnectionPoint::Dynamic(*body, object.Position(), kUp)
                    : ConnectionPoint::Static(object, object.Position(), kUp);
    }
    static Rope& Take() { return *Assets::Load<UniversalPoolObject>("ropes/pool").Get<Rope>(); }
    // One flag decides both the pull and whether the connection is finite, so a slack rope tied
    // here is also a half one.
    static Rope& Tie(std::string_view a, std::string_view b, bool pulls) {
        Rope& rope = Take();
        rope.SetAttractionEnabled(pulls);
        rope.MakeConnection(On(a), On(b), pulls);
        return rope;
    }
    static RopeSkin& Skin(const std::string& name) { return Assets::Load<RopeSkin>("ropes/skins/" + name); }
    static Vec3 Middle(Rope& rope) { return Rope::GetRenderPositions(rope)[rope.RenderLength() / 2]; }
};

TEST_F(RopeTest, SagsWhileSlackAndSnapsTautWhenItPulls) {
    Rope& rope = Tie("wall", "post", false);
    RunSeconds(2);
    // Both ends are at height 2, so the middle has to hang more than 0.15 below them.
    EXPECT_LT(Middle(rope).y, 1.85f);
    rope.SetAttractionEnabled(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(Middle(rope).y, 2, 0.03f);
}

TEST_F(RopeTest, OnlyAPullingRopeDragsAHeavyBody) {
    Rope& rope = Tie("wall", "crate", false);
    RunSeconds(1);
    // The crate starts at x = 4 and may drift by less than 0.2 while the rope is slack.
    EXPECT_GT(At("crate").Position().x, 3.8f);
    rope.SetAttractionEnabled(true);
    EXPECT_TRUE(RunUntil([] { return At("crate").Position().x < 0.5f; }, 2.5f));
}

TEST_F(RopeTest, AgentsShapeTheirEndAndHearOfEachTieOnce) {
    auto& agent = At("crate").AddComponent<RecordingAgent>();
    const auto hit = Physics::CastRay({{4, 4, -5}, kForward});
    const ConnectionPoint point = ConnectionPoint::FromHit(hit.value(), 0.1f);
    // The ray meets the lid's front face at z = -0.5, and the offset of 0.1 moves the point out to
    // -0.6.
    EXPECT_LT(glm::distance(point.WorldPoint(), Vec3(4, 4, -0.6f)), 0.01f);

    Rope& rope = Take();
    const Ref<Connection> half = rope.MakeConnection(On("wall"), point, false);
    EXPECT_TRUE(half->PointA.ConnectedAnchor->Model().IsActive());
    // The wall has no agent and shows its anchor; the crate's agent asks for other settings, which
    // hide the anchor here and end the drawn rope 0.5 short of the point.
    EXPECT_FALSE(half->PointB.ConnectedAnchor->Model().IsActive());
    EXPECT_NEAR(glm::distance(Rope::GetRenderPositions(rope).back(), point.WorldPoint()), 0.5f, 1e-3f);
    // A second tie is refused instead of quietly replacing the first, and the agent hears nothing
    // of it.
    EXPECT_THROW(rope.MakeConnection(On("post"), point, true), Failure);

    rope.DestroyConnection();
    EXPECT_FALSE(half);
    EXPECT_THROW(rope.DestroyConnection(), Failure);
    rope.MakeConnection(On("post"), point, true);
    rope.DestroyConnectionAndReturnToPool();
    EXPECT_EQ(agent.calls, "half untied whole untied ");
}

TEST_F(RopeTest, AnAgentMayUntieTheRopeAsItIsTied) {
    At("wall").AddComponent<RecordingAgent>().refuses = true;
    const auto& second = At("post").AddComponent<RecordingAgent>();
    EXPECT_FALSE(Tie("wall", "post", true).Node().IsActive());
    // The wall comes first and its agent ends the tie, so the rope must notice this before it
    // turns to the second end.
    EXPECT_EQ(second.calls, "");
}

TEST_F(RopeTest, GoesBackToThePoolWhenAHolderIsPooledOrDestroyed) {
    const auto& agent = At("post").AddComponent<RecordingAgent>();
    const std::pair<const char*, void (*)(SceneObject&)> cases[] = {
        {"crate", [](SceneObject& holder) { holder.SetActive(false), holder.SetActive(true); }},
        {"crate", [](SceneObject& holder) { Destroy(holder); }},
        {"wall", [](SceneObject& holder) { Destroy(holder); }},
    };
    // Destroying the crate comes after pooling it, since the object is gone from then on. The post
    // and its agent last through all three rounds.
    for (const auto& [name, remove] : cases) {
        const Rope& rope = Tie("post", name, true);
        RunFrames(3);
        ASSERT_TRUE(rope.IsFiniteConnection());
        // In the first case the holder is off and on again within one call. A rope that only
        // looked at the holder's state in the next frame would miss it.
        remove(At(name));
        RunFrames(2);
        EXPECT_FALSE(rope.CurrentConnection() || rope.Node().IsActive()) << name;
    }
    EXPECT_EQ(agent.calls, "whole untied whole untied whole untied ");
}

TEST_F(RopeTest, APooledRopeStartsStraightAndSlackBetweenItsNewEnds) {
    Rope& rope = Tie("wall", "crate", true);
    RunSeconds(1);
    rope.DestroyConnectionAndReturnToPool();
    At("wall").SetPosition({50, 2, 0});
    At("post").SetPosition({50, 2, 8});
    // The same address proves that the pool gave back the used rope; a new one would pass the
    // checks below without testing anything.
    ASSERT_EQ(&Tie("wall", "post", false), &rope);
    // The first look comes before any frame has run. Points left over from the last use would lie
    // near x = 0 to 4 and not 50.
    for (int frame = 0; frame < 10; ++frame, RunFrames()) {
        for (const Vec3& point : Rope::GetRenderPositions(rope)) ASSERT_NEAR(point.x, 50, 0.1f);
    }
    // The last use was pulling, so the spring has to be back at its slack value.
    EXPECT_FLOAT_EQ(rope.GetFirstSegment().Joint().Spring(), 10);
}

TEST_F(RopeTest, IsDrawnAnewInEveryFrameOfSlowMotion) {
    Rope& rope = Tie("wall", "crate", true);
    RunSeconds(0.5f);
    // At a twentieth of the normal speed many frames fall between two physics steps, yet the model
    // has to move on in each of them.
    Time::SetScale(0.05f);
    const auto& model = *rope.Node().Find("model");
    for (int frame = 0; frame < 30; ++frame) {
        const float before = model.Position().x;
        RunFrames();
        ASSERT_LT(model.Position().x, before);
    }
}

TEST_F(RopeTest, TheLengthCanChangeDownToOneSegment) {
    Rope& rope = Take();
    rope.SetLength(12);
    // Segments are numbered from 0, so the last of twelve is 11.
    EXPECT_EQ(rope.GetLastSegment().Node().Name(), "rope_segment_11");
    rope.SetLength(0);
    rope.MakeConnection(On("wall"), On("post"), true);
    RunSeconds(0.8f);
    // A length of 0 still leaves one segment, and with the two ends that makes three points, the
    // middle one halfway along the 8 between wall and post.
    EXPECT_EQ(Rope::GetRenderPositions(rope).size(), 3u);
    EXPECT_NEAR(Middle(rope).z, 4, 0.1f);
}

TEST_F(RopeTest, EverySkinTiesAndLeavesNothingOfThePreviousOne) {
    // The first skin comes twice to cover a rope that gets the skin it had before, and the later
    // ones follow different skins.
    for (const char* name : {"magnet", "magnet", "web", "chain", "gum", "energy", "default"}) {
        SCOPED_TRACE(name);
        RopeSkin& skin = Skin(name);
        Rope& rope = Take();
        rope.SetCurrentSkin(skin);
        const Ref<Connection> connection = rope.MakeConnection(On("wall"), On("post"), true);
        EXPECT_EQ(Extenstions::TrySpawn(skin.SmallStaticMesh(), connection->PointA) != nullptr,
                  skin.SpawnStaticMeshes());
        RunFrames();

        const auto& line = rope.Node().Find("line")->RequireComponent<LineRenderer>();
        EXPECT_EQ(line.GetPropertyBlock().IsEmpty(), !skin.UseCustomBehaviour());
        // One behaviour or none: a leftover from the skin before would make the count too high.
        EXPECT_EQ(rope.Node().GetComponentsInChildren<CustomRopeBehaviour>().size(), size_t{skin.UseCustomBehaviour()});
        // A skin draws with either the mesh or the line, and whichever it uses has to span the 8
        // between the ends.
        const Renderer& drawn = skin.MeshRendererActive() ? static_cast<const Renderer&>(rope.Renderer()) : line;
        EXPECT_TRUE(drawn.IsActiveAndEnabled());
        EXPECT_NEAR(drawn.WorldBounds().size.z, 8, 0.5f);
        EXPECT_LT(drawn.WorldBounds().size.x, 0.5f);
        EXPECT_THROW(skin.AnchorPointStagesSettings().GetStageInstance(2), RangeFailure);
        rope.DestroyConnectionAndReturnToPool();
    }
}

}  // namespace
}  // namespace game
