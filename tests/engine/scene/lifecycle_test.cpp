/*
 * Records the order in which components get their hooks and compares it as text. HookProbe adds a
 * word to a shared trace for each hook, and can run an action inside one, which lets a test
 * destroy, unload or move objects in the middle of a frame. Tests set such an action with In, run
 * frames and then take the trace. Other tests cover scene loads, poses, messages from other
 * threads and a restart of the engine.
 */
#include <thread>

#include "engine/scene/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks, and does what a test asks of it in one of them.
struct HookProbe : Component {
    static inline RunScoped<std::string> sTrace;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }

    // Adds "name.hook " to the trace before acting, so the trace shows the hook even if the action
    // throws. The action comes last because it may unload the probe itself. With actIn empty, no
    // hook matches and act is not called.
    void Note(std::string_view hook) {
        *sTrace += fmt::format("{}.{} ", Name(), hook);
        if (hook == actIn) act();
    }

    std::string actIn;
    std::function<void()> act;
};

// Goes before probes of the default order, wherever it stands in the scene.
struct EarlyHookProbe : HookProbe {
    static void Describe(TypeBuilder<EarlyHookProbe>& type) { type.Base<HookProbe>().ExecutionOrder(-1); }
};

const RegisterTypes<HookProbe, EarlyHookProbe> kTypes;

struct LifecycleTest : EngineTest {
    // Empties the trace as it returns it, so each comparison covers only the hooks since the last
    // call.
    static std::string Trace() { return std::exchange(*HookProbe::sTrace, {}); }

    static void In(std::string_view path, std::string hook, std::function<void()> act) {
        At<HookProbe>(path).actIn = std::move(hook);
        At<HookProbe>(path).act = std::move(act);
    }

    // Leaves p, a and b started and the trace empty. The frame takes no time, which brings the
    // start hooks but no physics step.
    void LoadFamily() {
        LoadObjects(R"(
  - name: p
    components: [HookProbe]
    children: [{name: a, components: [HookProbe]}, {name: b, components: [HookProbe]}])");
        RunFrames(1, 0);
        Trace();
    }
};

TEST_F(LifecycleTest, HooksComeByExecutionOrderAndOnlyToWhatIsSwitchedOn) {
    LoadObjects(R"(
  - {name: a, components: [HookProbe]}
  - {name: b, components: [EarlyHookProbe]}
  - {name: off, components: [HookProbe: {enabled: false}]}
  - {name: hidden, active: false, components: [HookProbe]})");
    // A disabled component is created but not enabled. One on an inactive object gets no hook
    // until the object is switched on.
    EXPECT_EQ(Trace(), "b.create b.enable a.create a.enable off.create ");
    RunFrames(1, 0.04f);
    // A frame of 0.04 seconds holds two physics steps, and each goes round the components before
    // the next begins. They come after start and before frame.
    EXPECT_EQ(Trace(), "b.start a.start b.step a.step b.step a.step b.frame a.frame b.late a.late ");

    At("a").SetActive(false);
    At("hidden").SetActive(true);
    TheEngine().SetPaused(true);
    // Switching objects on and off takes effect at once, without a frame. The newly shown probe
    // still gets its start before the pause.
    EXPECT_EQ(Trace(), "a.disable hidden.create hidden.enable hidden.start b.pause hidden.pause ");
    TheEngine().Quit();
    // Only enabled components hear quit and disable, and b still goes first. Destruction follows
    // the scene's order instead and reaches the switched-off ones too.
    EXPECT_EQ(Trace(), "b.quit hidden.quit b.disable hidden.disable a.destroy b.destroy off.destroy hidden.destroy ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    LoadFamily();
    const Ref<SceneObject> child = At("p/b");
    In("p", "frame", [] { Destroy(At("p")); });
    RunFrames(1, 0);
    // The doomed tree still gets the rest of its frame, late hooks included. The whole tree is
    // then disabled before its first destroy.
    EXPECT_EQ(
        Trace(),
        "p.frame a.frame b.frame p.late a.late b.late p.disable a.disable b.disable p.destroy a.destroy b.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, AHookMayUnloadItsOwnSceneAndAWalkMayDestroyItsParent) {
    LoadFamily();
    In("p/a", "frame", [] { Scenes::Unload(*At("p").GetScene()); });
    RunFrames(1, 0);
    // Unloading does not wait: b gets neither its frame hook nor a late one.
    EXPECT_EQ(Trace(), "p.frame a.frame p.disable a.disable b.disable p.destroy a.destroy b.destroy ");

    LoadFamily();
    std::string walked;
    for (SceneObject& child : At("p").Children()) {
        // The parent dies at the first child, yet the walk must reach the second and read both
        // names. On the second turn the parent is destroyed again, which must do no harm.
        DestroyNow(*child.Parent());
        walked += child.Name();
    }
    EXPECT_EQ(walked, "ab");
    RunFrames();
}

TEST_F(LifecycleTest, AnObjectMovedOutOfADyingTreeSurvives) {
    LoadFamily();
    const Ref<SceneObject> rescued = At("p/b");
    // Destroy hooks run in the order p, a, b, so b can still leave while a is being destroyed. It
    // has been disabled by then and must come back enabled.
    In("p/a", "destroy", [rescued] { rescued->SetParent(nullptr); });
    Destroy(At("p"));
    RunFrames();
    ASSERT_TRUE(rescued);
    EXPECT_TRUE(rescued->RequireComponent<HookProbe>().IsActiveAndEnabled());
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    LoadFamily();
    // Calling through an empty Ref throws. The log must name the component and its object, and b
    // must still get its frame.
    In("p/a", "frame", [] { Ref<SceneObject>()->SetActive(true); });
    RunFrames(1, 0);
    EXPECT_THAT(Trace(), HasSubstr("a.frame b.frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("NullFailure"), HasSubstr("HookProbe on p/a"))));
}

TEST_F(LifecycleTest, ASingleLoadSparesOnlyWhatIsKeptAcrossScenes) {
    LoadFamily();
    const Ref<SceneObject> kept = At("p/a");
    const Ref<SceneObject> lost = At("p/b");
    const Ref<Asset> owned = CreateAsset<Asset>();
    DestroyWith(*owned, *lost);
    // The kept object is a child, so it has to outlive its own parent, which goes with the old
    // scene.
    kept->KeepAcrossScenes();

    WriteContent("next", "objects:");
    const SceneOperation load = SceneLoader::LoadAsync("next", LoadMode::Single);
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    EXPECT_EQ(Scenes::Active()->Path(), "next");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_FALSE(owned);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    LoadObjects(R"(
  - {name: parent, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}
  - {name: child, position: [1, 2, 5], scale: 3})");
    SceneObject& child = At("child");
    child.SetParent(&At("parent"));
    // The child stands 2 along z from a parent of scale 2, which makes 1 in the parent's units.
    // The parent's quarter turn makes that direction -x.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-1, 0, 0)));
    EXPECT_THAT(child.Rotation(), IsNear(Quat()));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(3)));

    const uint32_t version = child.PoseVersion();
    At("parent").SetPosition(Vec3(0));
    EXPECT_NE(child.PoseVersion(), version);
    // A parent below its own child would close a loop, so it is refused.
    EXPECT_THROW(At("parent").SetParent(&child), ArgumentFailure);
}

TEST_F(LifecycleTest, WhatOtherThreadsPostAndLogArrivesWithTheNextFrame) {
    std::string heard;
    const Trackable listener;
    Log::MessageReceived().Subscribe(&listener, [&](const LogMessage& message) { heard += message.text; });
    // The queue is fetched on the test's thread, while the lambda is being made. Joining before
    // reading heard means both messages are waiting by then, and the next frame delivers them in
    // order.
    std::thread([&heard, queue = Application::MainThread()] {
        Log::Info("logged ");
        queue->Post([&heard] { heard += "posted"; });
    }).join();
    EXPECT_EQ(heard, "");
    RunFrames();
    EXPECT_EQ(heard, "logged posted");
}

TEST_F(LifecycleTest, TwoRunsShareNothing) {
    LoadFamily();
    const Ref<SceneObject> old = At("p");
    Time::SetScale(0.5f);
    RunFrames();
    Restart();
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    LoadFamily();
    // A new p exists by now, and a Ref from the earlier run must not take it for the old one.
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace engine
