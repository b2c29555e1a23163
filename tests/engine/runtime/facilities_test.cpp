/*
 * Plays a whole scene off screen and judges it by the colours in captured pictures. LookAfter runs
 * the engine for a while and keeps a picture; Pixel and SeenAt read from that last picture, so it
 * has to come first. World points are found through the main camera.
 */
#include <filesystem>

#include "engine/base/build_info.h"
#include "engine/content/content_files.h"
#include "engine/render/camera.h"
#include "tests/support/driving/off_screen_view.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// The order has to match the parts of ToVec4, which Lead indexes with these values.
enum Channel { kRedChannel, kGreenChannel, kBlueChannel };

/// How far one channel stands above both others.
float Lead(const Color& color, Channel channel) {
    const Vec4 parts = color.ToVec4();
    // The remainder picks the other two channels. For (0.9, 0.2, 0.3), red leads by 0.6; a channel
    // below another gives a negative lead.
    return parts[channel] - std::max(parts[(channel + 1) % 3], parts[(channel + 2) % 3]);
}

class FacilitiesTest : public EngineTest {
protected:
    FacilitiesTest() {
        // The folders must be set before the load, which looks for the scene in them.
        ContentFiles::Current().SetFolders(
            {std::filesystem::path(BuildInfo::kSourceFolder) / "tests/data", BuildInfo::kContentFolder});
        SceneLoader::Load("facilities/scene", LoadMode::Single);
    }

    void LookAfter(float seconds) {
        RunSeconds(seconds);
        _picture = _view.Capture();
    }
    Color Pixel(const Vec2& point) const { return _picture.Pixel(ToInt(point.x), ToInt(point.y)); }
    Color SeenAt(const Vec3& point) const { return Pixel(Camera::Main()->WorldToScreenPoint(point)); }

private:
    OffScreenView _view;
    Bitmap _picture;
};

TEST_F(FacilitiesTest, LightShadowAnimationPhysicsParticlesAndAButtonWorkTogether) {
    const Vec3 ballAloft = At("ball").Position();
    const Vec3 ballDown{ballAloft.x, 0.35f, ballAloft.z};
    const Vec3 smoke = At("effect").Position();

    LookAfter(1);
    const Vec3 sunlight = At("sun").Forward();
    const Vec3 chest = At("figure/**/Spine").PointToWorld({0, 0.23f, 0});
    const Vec3 swungArm = At("figure/**/RightLowerArm").PointToWorld({0, -0.25f, 0});
    EXPECT_GT(Lead(SeenAt(chest), kRedChannel), 0.25f);
    EXPECT_GT(Lead(SeenAt(swungArm), kRedChannel), 0.25f);
    EXPECT_GT(Lead(SeenAt(ballAloft), kBlueChannel), 0.25f);
    // Follows the sunlight from the chest down to y = 0. With a chest height of 1.2 and a light
    // direction of y = -0.8, the factor is -1.5, and 1.2 - 1.2 = 0. That spot must be darker than
    // open floor.
    EXPECT_LT(SeenAt(chest - sunlight * (chest.y / sunlight.y)).g, SeenAt({1.5f, 0, 2}).g - 0.1f) << "its shadow";
    EXPECT_GT(Lead(Pixel(TapPointOf("drop") + Vec2(120, 0)), kGreenChannel), 0.25f);
    EXPECT_LT(Lead(SeenAt(smoke), kGreenChannel), 0.1f);

    // The finger advances frames itself through this callback, so the tap is seen by the running
    // engine.
    ScriptedFinger([this] { RunFrames(); }).Tap(TapPointOf("drop"));
    LookAfter(0.45f);
    EXPECT_GT(Lead(SeenAt(smoke), kGreenChannel), 0.2f);
    // The hand has left the place where the arm ended in the first picture, so the animation is
    // still moving.
    EXPECT_GT(glm::distance(At("figure/**/RightHand").Position(), swungArm), 0.4f);

    LookAfter(1);
    EXPECT_GT(Lead(SeenAt(ballDown), kBlueChannel), 0.25f);
    EXPECT_LT(Lead(SeenAt(ballAloft), kBlueChannel), 0.25f);
}

}  // namespace
}  // namespace engine
