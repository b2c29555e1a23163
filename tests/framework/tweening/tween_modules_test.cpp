/*
 * Drives each kind of tween module against real scene objects and checks the pose, scale, colour
 * or event that results. Most tests go through RunTo, which steps an unpushed tween of one second
 * by hand, so no engine is involved and the seconds passed equal the raw progress. Others push the
 * tween or tick the world where loops or a physics body matter.
 */
#include "engine/render/renderers/mesh_renderer.h"
#include "framework/tweening/modules/color_module.h"
#include "framework/tweening/modules/path_module.h"
#include "framework/tweening/modules/position_module.h"
#include "framework/tweening/modules/rotation_module.h"
#include "framework/tweening/modules/scale_module.h"
#include "framework/tweening/modules/timeline_module.h"
#include "tests/framework/tweening/tweening_test.h"

namespace framework {
namespace {

class TweenModules : public TweeningTest {
protected:
    static void RunTo(float progress, PooledModule<> module) {
        Step(Tween::Create(1).AddModule(std::move(module)), progress);
    }

    // Must stay declared before _object, whose initializer takes it as the parent.
    SceneObject& _parent = SceneObject::Create("parent");
    SceneObject& _object = SceneObject::Create("object", &_parent);
};

TEST_F(TweenModules, PositionKeepsAxesSwingsAndFollows) {
    _object.SetPosition(kUp);
    // The last argument names an axis to leave alone: Y keeps its 1 while X and Z go to 5.
    RunTo(1, PositionModule::Get(_object, Vec3(5), SpaceMode::World, false, false, Axis::Y));
    EXPECT_THAT(_object.Position(), IsNear(Vec3(5, 1, 5)));

    _object.SetPosition(kUp);
    RunTo(0.5f, PositionModule::Get(_object, 3.0f * kRight, SpaceMode::World, true));
    // The swing turns the direction and blends the length separately: halfway between lengths 1
    // and 3 is 2, along the diagonal. A straight line would give (1.5, 0.5, 0).
    EXPECT_THAT(_object.Position(), IsNear(2.0f * Normalized(kUp + kRight)));

    SceneObject& goal = SceneObject::Create("goal");
    const TweenHandle tween = Tween::Create(1).AddModule(PositionModule::Get(_object, goal));
    // The goal moves after the module was made, so the tween must read the goal's position while
    // it runs, not when it is built.
    goal.SetPosition({7, 8, 9});
    tween.CompleteIfAlive();
    EXPECT_THAT(_object.Position(), IsNear(Vec3(7, 8, 9)));
}

TEST_F(TweenModules, RelativeOnesAddUpOnlyWhenRepeated) {
    // From a scale of 2 with a relative 1, Repeat starts its second loop where the first ended (2,
    // 3, 4), PingPong comes back to 2, and None ignores the loop count and stops at 3.
    for (const auto& [loopType, scale] :
         {std::pair{LoopType::Repeat, 4.0f}, {LoopType::PingPong, 2.0f}, {LoopType::None, 3.0f}}) {
        _object.SetLocalScale(Vec3(2));
        Tween::Create(kTick)
            .AddModule(ScaleModule::Get(_object, 1, true))
            .SetLoopType(loopType)
            .SetMaxLoopCount(2)
            .Push();
        Tick(2);
        EXPECT_THAT(_object.LocalScale(), IsNear(Vec3(scale)));
    }
}

TEST_F(TweenModules, RotationTakesTheShortWayUnlessRelative) {
    // A turn to 270 degrees is the same as -90, so half the short way is -45. A relative turn
    // covers the full 270, and half of it is 135.
    for (const auto& [relative, degrees] : {std::pair{false, -45.0f}, {true, 135.0f}}) {
        _object.SetLocalRotation({});
        RunTo(0.5f, RotationModule::Get(_object, Vec3(0, 270, 0), SpaceMode::Local, true, relative));
        EXPECT_THAT(_object.LocalRotation(), IsNear(AngleAxis(degrees, kUp), 1e-3f));
    }
}

TEST_F(TweenModules, ABodyIsMovedInItsParentsSpace) {
    _parent.SetPose({10, 0, 0}, AngleAxis(90, kUp));
    Rigidbody& body = _object.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    RunTo(1, PositionModule::Get(body, kForward, SpaceMode::Local));
    RunTo(1, RotationModule::Get(body, Vec3(0, 30, 0), SpaceMode::Local));
    Tick();
    // The parent's quarter turn carries local forward to world right, so 10 + 1 = 11 on X. The
    // local 30 degrees add to the parent's 90.
    EXPECT_THAT(_object.Position(), IsNear(Vec3(11, 0, 0)));
    EXPECT_THAT(_object.Rotation(), IsNear(AngleAxis(120, kUp), 1e-3f));
}

TEST_F(TweenModules, APathCarriesAndTurnsItsObject) {
    const Vec3 points[] = {{0, 0, 0}, {4, 0, 0}};
    RunTo(0.5f, PathModule::Get(Path::Create(kUp, false, points), true, &_object));
    // The path's points are offset by its origin, kUp, which is where the height of 1 comes from.
    EXPECT_THAT(_object.Position(), IsNear(Vec3(2, 1, 0)));
    EXPECT_THAT(_object.Forward(), IsNear(kRight));
}

TEST_F(TweenModules, ColourReachesEachKindOfTarget) {
    CanvasGroup& group = _object.AddComponent<CanvasGroup>();
    RunTo(0.75f, ColorModule::Get(group, 0));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);

    Renderer& renderer = _object.AddComponent<MeshRenderer>();
    RunTo(0.5f, ColorModule::Get(renderer, kClear, "", 0));
    RunTo(0.5f, ColorModule::Get(renderer, kClear, "", 0, true));
    // The first run halves all four channels of white. The second has the last flag set and
    // touches alpha alone, so alpha goes from 0.5 to 0.25 while the rest stay at 0.5.
    EXPECT_EQ(renderer.GetPropertyBlock().GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_THROW(RunTo(1, ColorModule::Get(renderer, kClear, "", 4)), RangeFailure);

    RunTo(0.5f, ColorModule::Get(renderer, Gradient::Through({kWhite, kBlack, kWhite})));
    EXPECT_EQ(renderer.OwnMaterial().MainColor(), kBlack);
    // The gradient is written to the renderer's own material; the shared default must keep its
    // colour.
    EXPECT_EQ(Material::Default().MainColor(), kWhite);
}

TEST_F(TweenModules, TimelineEventsFireOnceLastListedFirst) {
    const auto note = [this](const char* text) { return Callback<>(this, [this, text] { _notes.push_back(text); }); };
    const TweenHandle tween = Tween::Create(1).SetLoopType(LoopType::Repeat);
    tween.AddModule(TimelineModule::Get({{0.5f, note("a")}, {0.5f, note("b")}, {1, note("c")}}));
    // The steps reach 0.6, then pass the end and loop. The third and fourth pass the events again,
    // yet none fires a second time.
    for (int i = 0; i < 4; ++i) Step(tween, 0.6f);
    EXPECT_EQ(TakeNotes(), (Texts{"b", "a", "c"}));
}

TEST_F(TweenModules, TheyGoBackToTheirPoolWithoutTargets) {
    auto module = PositionModule::Get(_object, kUp);
    PositionModule& used = *module;
    RunTo(1, std::move(module));
    EXPECT_EQ(PositionModule::Pool().CountInactive(), 1);
    EXPECT_THROW(PositionModule::ReleaseInstance(used), Failure);
    EXPECT_THROW(RunTo(1, PositionModule::GetInstance()), NullFailure);
    // The run that threw drew the same instance from the pool, so no second module was ever made.
    EXPECT_EQ(PositionModule::Pool().CountAll(), 1);
}

}  // namespace
}  // namespace framework
