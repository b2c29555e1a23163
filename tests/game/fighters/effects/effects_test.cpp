/*
 * Checks effects that react to something outside themselves: a setting, a surface that is hit, the
 * ground under a foot. Each test loads a small scene from text, lets it run and compares the
 * result with the scene's geometry.
 */
#include "engine/particles/particle_system.h"
#include "framework/data_model/members/data_model_property.h"
#include "game/fighters/haptics.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using FighterEffectsTest = EngineTest;

TEST_F(FighterEffectsTest, VibrationFollowsTheSetting) {
    Start();
    auto& setting = Assets::Load<DataModelProperty<bool>>("models/settings#VibrationEnabled");
    // Set before the component exists, so the first check shows that the current value is applied
    // on loading, and the second that later changes are followed.
    setting.SetValue(false);
    LoadObjects(
        "- {name: a, components: [{VibrationSettingsUpdater: {_isVibroEnabled: models/settings#VibrationEnabled}}]}");
    EXPECT_FALSE(Haptics::IsEnabled());
    setting.SetValue(true);
    EXPECT_TRUE(Haptics::IsEnabled());
}

TEST_F(FighterEffectsTest, SplattersLieOnTheSlopeThatTheyHit) {
    LoadObjects(R"(
- {name: slope, rotation: [0, 0, 30], components: [{BoxCollider: {_size: [9, 1, 9]}}]}
- {name: splatters, rotation: [0, 40, 0], components: [{ParticleSystem: {lifetime: 9, space: Local}}]}
- name: drips
  position: [0, 2, 0]
  components:
    - ParticleSystem:
        {bursts: [3], playOnEnable: true, lifetime: 9, gravity: 1, collision: {lifeLoss: 1, notify: true, spawn: /splatters}}
    - DripingBloodFX: {_drips: ., _splatters: /splatters}
)");
    RunSeconds(1);
    const std::span<Particle> splatters = At<ParticleSystem>("splatters").Particles();
    ASSERT_EQ(splatters.size(), 3u);
    // The splatters are in local space and their object is turned by 40 degrees, so its rotation
    // must be applied before comparing with the slope.
    for (const Particle& splatter : splatters)
        EXPECT_LT(Angle(At("splatters").Rotation() * FromEuler(splatter.rotation) * -kForward, At("slope").Up()), 1);
}

TEST_F(FighterEffectsTest, AFootIsLiftedOutOfTheGroundAndLeftAloneAboveIt) {
    LoadObjects(R"(
- {name: ground, position: [0, -0.3, 0], components: [{BoxCollider: {_size: [9, 1, 9]}}]}
- {name: hip, position: [0, 1, 0], children: [{name: knee, position: [0, -0.5, 0.1], children: [{name: foot, position: [0, -0.5, -0.1]}]}]}
- {name: reference, components: [{ParentConstraint: {sources: [/hip/knee/foot]}}]}
- name: target
  components:
    - TwoBoneIk: {tip: /hip/knee/foot}
    - FootPlanter: {_footRefConstraint: /reference, _footIK: ., _mask: all, _raycastPoint: /reference}
)");
    RunFrames(5);
    // The ground's top is at -0.3 + 0.5 = 0.2, above the foot's own height of 1 - 0.5 - 0.5 = 0.
    // Lowered to -0.8, its top is at -0.3 and the foot returns to 0.
    EXPECT_NEAR(At("hip/knee/foot").Position().y, 0.31f, 0.01f);
    At("ground").SetPosition({0, -0.8f, 0});
    RunFrames(5);
    EXPECT_NEAR(At("hip/knee/foot").Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace game
