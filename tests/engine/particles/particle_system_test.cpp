/*
 * Plays particle systems written as short YAML fields and checks births, flight, collisions,
 * stopping and drawing against values worked out by hand. Effect loads one object that holds both
 * the system and ParticleEars, which records the listener calls. Most checks step the engine for a
 * set time first, since particles move and die as frames run.
 */
#include "engine/particles/particle_system.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

struct ParticleEars : Component, IParticleListener {
    void OnParticlesStopped() override { ++stops; }
    void OnParticleCollision(SceneObject& other) override {
        // The hits are fetched inside the callback, which itself names just the object that was
        // struck.
        Node().RequireComponent<ParticleSystem>().CollectCollisions(other, hits);
        ++reports;
    }

    int stops = 0;
    int reports = 0;
    std::vector<ParticleCollision> hits;
};

const RegisterTypes<ParticleEars> kTypes;

class ParticleSystemTest : public EngineTest {
protected:
    /// An object "fx" with a system of those fields, and `more` keys of its own.
    ParticleSystem& Effect(std::string_view fields, std::string_view more = "active: true") {
        // The fields go inside the system's braces and `more` after its list of components. The
        // default of `more` is a harmless key, so the text after the comma is never empty.
        LoadObjects(
            fmt::format("[{{name: fx, components: [{{ParticleSystem: {{{}}}}}, ParticleEars], {}}}]", fields, more));
        return At<ParticleSystem>("fx");
    }
    static ParticleEars& Ears() { return At<ParticleEars>("fx"); }
};

TEST_F(ParticleSystemTest, BirthsDoNotDependOnTheFrameRateAndStopAtTheLimit) {
    auto& system =
        Effect("loop: true, delay: 0.2, rate: 10, bursts: [5, {count: 2, time: 0.5}], lifetime: 99, maxParticles: 50");
    for (const int frames : {25, 300}) {
        system.Clear();
        system.Play();
        RunFrames(frames, 2.25f / static_cast<float>(frames));
        // Without the delay 2.05 seconds remain, which gives 20 births at 10 a second. The burst
        // of 5 comes three times and the burst of 2 twice, so 39 in all, whether in 25 long frames
        // or 300 short ones.
        EXPECT_EQ(system.ParticleCount(), 20 + 3 * 5 + 2 * 2) << frames;
    }
    RunSeconds(2);
    EXPECT_EQ(system.ParticleCount(), 50);
}

TEST_F(ParticleSystemTest, ParticlesFlyOnAParabolaAndLeaveTheGamesChanceAlone) {
    // A copy of the shared generator. If the effect drew from the shared one, the two would give
    // different bits at the end.
    RandomGenerator untouched = Random::Generator();
    auto& system = Effect("speed: 3, gravity: 1, lifetime: 2, shape: {kind: Cone, angle: 0}", "position: [1, 0, 0]");
    system.Emit(1);
    RunFrames(60);
    // After one second the drop is 9.81 / 2 and the way forward 3. Age is a share of the lifetime,
    // so 1 of 2 seconds reads 0.5.
    EXPECT_THAT(system.Particles()[0].position, IsNear(Vec3(1, -9.81f / 2, 3), 1e-3f));
    EXPECT_NEAR(system.Particles()[0].Age(), 0.5f, 1e-4f);
    EXPECT_EQ(Random::Generator().NextBits(), untouched.NextBits());
}

TEST_F(ParticleSystemTest, AnEffectReportsOnceWhenItsLastSystemIsOverAndNotWhenPutAway) {
    auto& system = Effect("bursts: [3], lifetime: 0.2, stopAction: Notify",
                          "children: [{name: smoke, components: [{ParticleSystem: {bursts: [1], lifetime: 1}}]}]");
    RunSeconds(0.5f);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    RunSeconds(0.9f);
    // The system's own particles are gone after 0.2 seconds, but smoke lives for a whole second,
    // so the effect is not over yet.
    EXPECT_EQ(Ears().stops, 0);
    RunSeconds(1);
    EXPECT_EQ(Ears().stops, 1);

    system.Play();
    RunFrames();
    // Switching the object off clears the particles without counting as an end, so the number of
    // stops stays at 1.
    At("fx").SetActive(false);
    At("fx").SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    RunSeconds(2);
    EXPECT_EQ(Ears().stops, 1);
}

TEST_F(ParticleSystemTest, DropsSplashOnWhatTheyHit) {
    LoadObjects("[{name: floor, position: [0, -1.5, 0], components: [{BoxCollider: {_size: [9, 1, 9]}}]}]");
    auto& drops =
        Effect("bursts: [4], gravity: 1, stopAction: Notify, collision: {lifeLoss: 1, notify: true, spawn: ./splash}",
               "children: [{name: splash, components: [{ParticleSystem: {alignToDirection: true}}]}]");
    drops.Play();
    // The floor's top is at y = -1, and a fall of 1 takes about 0.45 seconds, so the drops have
    // landed by now.
    RunSeconds(0.6f);

    EXPECT_EQ(drops.ParticleCount(), 0);
    // Four drops strike the same object together and make one report that holds four hits.
    EXPECT_EQ(Ears().reports, 1);
    // The splashes are still alive, so the effect as a whole has not ended.
    EXPECT_EQ(Ears().stops, 0);
    ASSERT_EQ(Ears().hits.size(), 4u);
    EXPECT_THAT(Ears().hits[0].normal, IsNear(kUp, 1e-2f));
    const auto splashes = At<ParticleSystem>("fx/splash").Particles();
    ASSERT_EQ(splashes.size(), 4u);
    EXPECT_NEAR(splashes[0].position.y, -1, 0.02f);
    // The splash is turned so that its back, not its front, points along the floor's normal.
    EXPECT_THAT(FromEuler(splashes[0].rotation) * -kForward, IsNear(kUp, 1e-2f));
}

TEST_F(ParticleSystemTest, FragmentsComeToRestOnTheFloor) {
    LoadObjects("[{name: floor, position: [0, -1.5, 0], components: [{BoxCollider: {_size: [40, 1, 40]}}]}]");
    auto& system = Effect("speed: 4, gravity: 1, lifetime: 9, collision: {radius: 0.05}");
    system.Emit(20);
    RunSeconds(4);
    // The floor's top at -1 plus the particle radius of 0.05 gives the resting height of -0.95.
    for (const Particle& particle : system.Particles()) EXPECT_NEAR(particle.position.y, -0.95f, 0.005f);
}

TEST_F(ParticleSystemTest, LocalParticlesAreDrawnWhereTheirObjectHasGone) {
    auto& system = Effect("space: Local, size: 0.5, sizeOverLife: [1, 0], colors: [[1, 0, 0]]", "scale: 2");
    system.Emit(1);
    At("fx").SetPosition({3, 0, 0});
    RunFrames(30);

    DrawQueue queue;
    queue.Collect();
    ASSERT_EQ(queue.Batches().size(), 1u);
    const DrawInstance& drawn = queue.Batches()[0].instances[0];
    EXPECT_THAT(drawn.position, IsNear(Vec3(3, 0, 0)));
    // Size 0.5, doubled by the object's scale and halved at mid-life, is 0.5 again.
    EXPECT_THAT(drawn.size, IsNear(Vec3(0.5f)));
    EXPECT_THAT(drawn.color, IsNear(Color{1, 0, 0, 1}));
}

TEST_F(ParticleSystemTest, AMeshShapeEmitsFromTheSurface) {
    LoadObjects(
        "[{name: ball, position: [5, 0, 0], components: [{MeshRenderer: {pieces: [{shape: Sphere, radius: 1}]}}]}]");
    auto& system = Effect("speed: 1");
    system.SetShapeSource(At<MeshRenderer>("ball"));
    system.Emit(30);
    for (const Particle& particle : system.Particles()) {
        // On a unit sphere the offset from the centre equals the surface normal, and at speed 1 so
        // does the velocity.
        EXPECT_THAT(particle.position - Vec3(5, 0, 0), IsNear(particle.velocity, 0.05f));
    }

    DestroyNow(At("ball"));
    system.Emit(30);
    // With its source destroyed the shape has no surface left, so the second call adds nothing to
    // the first 30.
    EXPECT_EQ(system.ParticleCount(), 30);
}

}  // namespace
}  // namespace engine
