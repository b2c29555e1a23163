/*
 * Checks the touch callbacks between colliders and what casts and overlap queries find. Small
 * scenes are built from text or helper calls and advanced with Simulate; a query made without it
 * must see objects where they were just put. Components defined here sit on those objects, log or
 * react to the callbacks, and are read back afterwards. The contact tests share one scene whose
 * round sizes let results be worked out by hand.
 */
#include "engine/physics/colliders/mesh_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using CollisionTest = PhysicsTest;
using testing::ElementsAre;

// Logs callbacks in the order they arrive, with different words for contacts and triggers. A new
// touch overwrites firstContact and relativeVelocity, so read them before a second one begins.
struct TouchDiary : Component, IContactListener, ITriggerListener {
    void OnContactBegin(const Collision& collision) override {
        entries.push_back("touch " + collision.other.Name());
        firstContact = collision.contacts[0];
        relativeVelocity = collision.relativeVelocity;
    }
    void OnContactStay(const Collision&) override { ++stays; }
    void OnContactEnd(const Collision& collision) override { entries.push_back("part " + collision.other.Name()); }
    void OnTriggerBegin(Collider& other) override { entries.push_back("enter " + other.Name()); }
    void OnTriggerEnd(Collider& other) override { entries.push_back("leave " + other.Name()); }

    std::vector<std::string> entries;
    ContactPoint firstContact;
    Vec3 relativeVelocity;
    int stays = 0;
};
const RegisterTypes<TouchDiary> kTypes;

// The floor's top lies at y 0. The ball sits at its parent's origin, falls 1 m from 1.5 and rests
// at 0.5. Rigidbody and diary are on the parent, the collider on the child.
constexpr std::string_view kBallOverFloor = R"(
- {name: floor, position: [0, -0.5, 0], layer: props, components: [{BoxCollider: {_size: [20, 1, 20]}}, TouchDiary]}
- name: body
  position: [2, 1.5, 0]
  components: [Rigidbody, TouchDiary]
  children: [{name: ball, components: [SphereCollider]}]
)";

TEST_F(CollisionTest, BothSidesHearOfAContactFromBeginToEnd) {
    LoadObjects(kBallOverFloor);
    const auto &body = At<TouchDiary>("body"), &floor = At<TouchDiary>("floor");
    Simulate(3);
    EXPECT_THAT(body.entries, ElementsAre("touch floor"));
    EXPECT_THAT(body.firstContact.point, IsNear(Vec3(2, 0, 0), 0.03f));
    EXPECT_THAT(body.firstContact.normal, IsNear(kUp, 0.01f));
    EXPECT_THAT(floor.firstContact.normal, IsNear(-kUp, 0.01f));
    // A 1 m fall ends at sqrt(2 * 9.81) = 4.43 m/s. The floor is at rest, so it sees the other
    // side's velocity, pointing down.
    EXPECT_THAT(floor.relativeVelocity, IsNear(-kUp * std::sqrt(2 * kGravity), 0.1f));
    EXPECT_GT(body.stays, 10);

    // At 3 m/s the ball is off the floor for about 0.6 s, so it parts and lands again within two
    // seconds. Deactivating the resting body must then report another part.
    At<Rigidbody>("body").SetVelocity(kUp * 3.0f);
    Simulate(2);
    At("body").SetActive(false);
    Simulate(0.1f);
    EXPECT_THAT(floor.entries, ElementsAre("touch ball", "part ball", "touch ball", "part ball"));
}

/// Destroys its victim as soon as it hears of a touch.
struct Wrecker : Component, IContactListener, ITriggerListener {
    void OnContactBegin(const Collision&) override { Wreck(); }
    void OnTriggerBegin(Collider&) override { Wreck(); }
    void Wreck() {
        // Null for a listener that was given no victim, and again once the victim is gone, so a
        // later touch does nothing.
        if (victim) DestroyNow(*victim);
    }
    Ref<SceneObject> victim;
};
const RegisterTypes<Wrecker> kWreckerTypes;

// Besides the other side, the victim may be the listener's own object or its parent, which removes
// the component whose callback is still running.
TEST_F(CollisionTest, AListenerMayDestroyEitherSideOfItsTouch) {
    const struct {
        const char* listener;
        const char* victim;
        bool trigger;
    } cases[] = {{"floor", "body", false},
                 {"floor", "body", true},
                 {"body", "body", false},
                 {"body/ball", "body", false},
                 {"body/ball", "floor", true}};
    for (const auto& [listener, victim, trigger] : cases) {
        SCOPED_TRACE(fmt::format("{} destroys {}", listener, victim));
        Restart();
        LoadObjects(kBallOverFloor);
        At<Collider>("floor").SetTrigger(trigger);
        for (const char* name : {"floor", "body", "body/ball"}) At(name).AddComponent<Wrecker>();
        const Ref<SceneObject> doomed = At(victim);
        At<Wrecker>(listener).victim = doomed;
        Simulate(1);
        EXPECT_THAT(TakeErrors(), ElementsAre());
        EXPECT_FALSE(doomed);
    }
}

TEST_F(CollisionTest, AnIgnoredPairOrLayerEndsAPresentContact) {
    LoadObjects(kBallOverFloor);
    const std::function<void(bool)> ways[] = {
        [](bool ignore) { Physics::IgnoreCollision(At<Collider>("floor"), At<Collider>("body/ball"), ignore); },
        [](bool ignore) { Physics::IgnoreLayers(Layer::Named("props"), LayerMask::Of({}), ignore); },
        [](bool ignore) { At<Collider>("floor").SetTrigger(ignore); },
    };
    for (const auto& setIgnored : ways) {
        // A round ends with the body falling at nearly 10 m/s, so its velocity is cleared too. One
        // second of free fall from 0.5 ends near -4.4, and undoing the way afterwards gives the
        // next one a solid floor.
        At("body").SetPosition(kUp);
        At<Rigidbody>("body").SetVelocity(Vec3(0));
        Simulate(2);
        EXPECT_NEAR(At("body").Position().y, 0.5f, 0.01);
        setIgnored(true);
        Simulate(1);
        EXPECT_LT(At("body").Position().y, -3);
        setIgnored(false);
    }
}

TEST_F(CollisionTest, TheSettingsSayWhichLayersPassThroughEachOther) {
    WriteContent("settings/physics", "{type: PhysicsSettings, layerRules: [{layer: props, ignores: debris}]}");
    Assets::Load("settings/physics");
    LoadObjects(kBallOverFloor);
    Simulate(1);
    EXPECT_NEAR(At("body").Position().y, 0.5f, 0.01);
    At("body/ball").SetLayer(Layer::Named("debris"));
    Simulate(1);
    EXPECT_LT(At("body").Position().y, -3);
}

TEST_F(CollisionTest, ATriggerSeesKinematicAndImmovableCollidersByTheirExactShape) {
    LoadObjects(R"(
- name: zone
  components: [{Rigidbody: {_isKinematic: true}}, {SphereCollider: {_radius: 2, _isTrigger: true}}, TouchDiary]
- {name: post, components: [BoxCollider]}
- {name: walker, position: [2.2, 2.2, 0], components: [{Rigidbody: {_isKinematic: true}}, BoxCollider, TouchDiary]}
)");
    // At the first place the bounding boxes overlap, but the walker's nearest corner, (1.7, 1.7),
    // is 2.4 from the centre and outside the radius of 2. Next its face at x 1.7 is inside; then
    // it stays in, leaves and returns.
    for (const Vec3& place : {Vec3(2.2f, 2.2f, 0), Vec3(2.2f, 0, 0), Vec3(1, 0, 0), Vec3(50, 0, 0), Vec3(0)}) {
        At("walker").SetPosition(place);
        Simulate(0.1f);
        if (place.y > 0) {
            EXPECT_THAT(At<TouchDiary>("walker").entries, ElementsAre());
        }
    }
    At<Collider>("post").SetEnabled(false);
    At("walker").SetActive(false);
    Simulate(0.1f);
    // Switching off the post's collider brings no leave, while deactivating the walker brings one
    // to the zone but none to the walker itself.
    EXPECT_THAT(At<TouchDiary>("zone").entries,
                ElementsAre("enter post", "enter walker", "leave walker", "enter walker", "leave walker"));
    EXPECT_THAT(At<TouchDiary>("walker").entries, ElementsAre("enter zone", "leave zone", "enter zone"));
}

TEST_F(CollisionTest, CastsHitEachShapeExactlyStraightAfterAMove) {
    LoadObjects(R"(
- {name: box, scale: [40, 2, 2], components: [BoxCollider]}
- {name: sphere, scale: 2, components: [SphereCollider]}
- {name: capsule, components: [{CapsuleCollider: {_radius: 1, _height: 5, _direction: X}}]}
)");
    float height = 0;
    for (const char* name : {"box", "sphere", "capsule"}) {
        const Vec3 place(3, height += 10, 0);
        At(name).SetPosition(place);
        for (const float radius : {0.0f, 0.25f}) {
            // No step runs between move and cast. The three surfaces lie 1 m before their centres,
            // so a ray travels 19 and a sphere of radius 0.25 travels 18.75, yet both report the
            // surface point.
            const auto hit = Physics::CastSphere(Ray(place - kForward * 20.0f, kForward), radius);
            ASSERT_TRUE(hit) << name;
            EXPECT_EQ(hit->collider->Name(), name);
            EXPECT_NEAR(hit->distance, 19 - radius, 0.002);
            EXPECT_THAT(hit->point, IsNear(place - kForward, 0.002f));
            EXPECT_THAT(hit->normal, IsNear(-kForward, 0.002f));
        }
    }
    // After three lengths of its direction the ray is at (-1, 11, -1), right on the box's upper
    // front edge.
    const auto slanted = Physics::CastRay(Ray({-10, 14, -4}, {3, -1, 1}));
    ASSERT_TRUE(slanted);
    EXPECT_THAT(slanted->point, IsNear(Vec3(-1, 11, -1), 0.03f));
    // At 0.8 above the sphere's centre the surface faces (0, 0.8, -0.6). Shifted 0.8 sideways as
    // well, the ray passes 1.13 from the centre and misses, though it still crosses the bounding
    // box.
    const auto grazing = Physics::CastRay(Ray({3, 20.8f, -9}, kForward));
    ASSERT_TRUE(grazing);
    EXPECT_THAT(grazing->normal, IsNear(Vec3(0, 0.8f, -0.6f), 0.003f));
    EXPECT_FALSE(Physics::CastRay(Ray({3.8f, 20.8f, -9}, kForward)));
}

TEST_F(CollisionTest, AMeshColliderWrapsCombinedMeshesAndShrinksWithThem) {
    MeshData cube, tower;
    for (int corner = 0; corner < 8; ++corner)
        cube.vertices.push_back({Vec3(corner & 1, corner >> 1 & 1, corner >> 2)});
    for (const float y : {0.0f, 1.0f}) tower.Append(cube, ComposeMatrix(kUp * y, {}, Vec3(1)));
    AddFloor();
    Rigidbody& body = rigs::AddBody({0, 0.2f, 0}, 5);
    auto& collider = body.Node().AddComponent<MeshCollider>();
    // The taller shape comes first, so bounds or a hit surface left over from it would fail the
    // second round.
    for (const auto& [geometry, height] : {std::pair(&tower, 2.0f), std::pair(&cube, 1.0f)}) {
        collider.SetGeometry(*geometry);
        Simulate(3);
        EXPECT_TRUE(body.IsAsleep());
        EXPECT_THAT(body.Position(), IsNear(Vec3(0), 0.02f));
        EXPECT_THAT(collider.WorldBounds().size, IsNear(Vec3(1, height, 1), 0.02f));
        EXPECT_NEAR(Physics::CastRay(Ray({0.5f, 5, 0.5f}, -kUp)).value().point.y, height, 0.01);
    }
}

TEST_F(CollisionTest, QueriesHeedReachMasksAndTriggers) {
    LoadObjects(R"(
- {name: around, components: [BoxCollider]}
- {name: far, position: [0, 0, 9], layer: props, components: [BoxCollider, Rigidbody]}
- {name: near, position: [0, 0, 6], components: [BoxCollider]}
- {name: trigger, position: [0, 0, 3], components: [{BoxCollider: {_isTrigger: true}}]}
)");
    const Ray ray(Vec3(0), kForward);
    const LayerMask props = LayerMask::Of(Layer::Named("props"));
    // The ray starts inside the first box, which does not count as a hit, and passes through the
    // trigger unless told to include it.
    EXPECT_EQ(Physics::CastRay(ray).value().collider->Name(), "near");
    EXPECT_EQ(Physics::CastRay(ray, 20, LayerMask::All(), Triggers::Include).value().collider->Name(), "trigger");
    EXPECT_EQ(Physics::CastRay(ray, 20, props).value().body, &At<Rigidbody>("far"));
    EXPECT_FALSE(Physics::CastRay(ray, 5.4f));

    std::array<Collider*, 2> buffer;
    // A radius of 2 around z 5 reaches from 3 to 7, so the trigger overlaps but is left out. With
    // 20, three solid colliders qualify and the result stops at the buffer's two.
    EXPECT_THAT(Physics::FindOverlaps({0, 0, 5}, 2, buffer), ElementsAre(&At<Collider>("near")));
    EXPECT_EQ(Physics::FindOverlaps({0, 0, 5}, 20, buffer).size(), 2u);
    At("near").SetActive(false);
    EXPECT_EQ(Physics::CastRay(ray).value().collider->Name(), "far");
}

}  // namespace
}  // namespace engine
