/*
 * Tests the debug panel in a live scene: buttons bound by settings, content added by a provider,
 * opening by touch or key, and the console's log. TestCommands supplies both kinds of content,
 * static methods that settings can name and a function that a test may set. That function has to
 * be set before Build, which loads the panel together with its document, its logger and the
 * provider. Faults in the content are logged rather than thrown, so tests compare the errors
 * taken.
 */
#include "framework/debug_panel/debug_panel.h"

#include "engine/platform/input.h"
#include "framework/debug_panel/binding/debug_panel_static_binder.h"
#include "framework/debug_panel/console/logger.h"
#include "framework/debug_panel/content_provider.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using Groups = DebugPanelButtonAttribute::Groups;

struct TestCommands : ContentProvider {
    static inline RunScoped<int> sCalls;
    static inline RunScoped<std::function<void(DebugPanel&)>> sPopulate;

    static void Describe(TypeBuilder<TestCommands>& type) {
        // The group "Nowhere" doesn't exist and may not be created, so this button can't be placed
        // and gives an error.
        DebugPanelButtonAttribute strict("Nowhere/Strict");
        strict.AllowToCreateGroups = false;
        // The last part of the path is the button's text and the parts before it are groups; the
        // empty part between the slashes is skipped. The tab's name is matched regardless of case.
        type.StaticMethod("Deep", &Count).Attribute(DebugPanelButtonAttribute("console", "Outer//Inner/Press"));
        // With an empty name the button takes the method's name, "Beside".
        type.StaticMethod("Beside", &Count)
            .Attribute(DebugPanelButtonAttribute("Console", Groups{"Outer", "Inner"}, ""));
        type.StaticMethod("Stray", &Count).Attribute(DebugPanelButtonAttribute("no such tab", "Stray"));
        type.StaticMethod("Strict", &Count).Attribute(strict);
    }

    static void Count() { ++*sCalls; }
    void PopulateContent(DebugPanel& panel) override {
        // Tests that set no function get a provider that adds nothing.
        if (*sPopulate) (*sPopulate)(panel);
    }
};

const RegisterTypes<TestCommands> kTypes;

struct DebugPanelTest : EngineTest {
    DebugPanel& Build(std::string_view logger = "{}", std::string_view tree = "debug/document",
                      std::string_view panel = "{}") {
        // Doubled braces come out of the formatting as single ones; the three arguments are put in
        // as scene text.
        LoadObjects(fmt::format(
            "- {{name: panel, components: [ElementDocument: {{tree: {}}}, Logger: {}, TestCommands, DebugPanel: {}]}}",
            tree, logger, panel));
        return At<DebugPanel>("panel");
    }
    static Element& Root() { return At<ElementDocument>("panel").Root(); }
};

TEST_F(DebugPanelTest, BoundCommandsLandInTheirTabsAndGroups) {
    // Written before the panel is built, since its buttons come from this list.
    std::string settings = "type: DebugPanelProjectSettings\n_staticBindedMethods:\n";
    for (const char* method : {"Deep", "Gone", "Beside", "Stray", "Strict"}) {
        settings += fmt::format("  - {{library: framework, type: TestCommands, method: {}}}\n", method);
    }
    WriteContent("settings/debug_panel", settings);
    Start();
    Build();
    // Five methods are listed, but the type has none called "Gone". It drops out without an error,
    // and the one error comes from "Strict".
    EXPECT_EQ(DebugPanelStaticBinder::GetSerializableMethods().size(), 4u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing hierarchy for Tab/Nowhere/Strict.")));

    // Both ways of giving groups lead to the same place, so the groups aren't made twice.
    const auto buttons = Root().Find("CONSOLE")->Find("GroupOuter")->Find("GroupInner")->FindAll<ButtonElement>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Text(), "Press");
    EXPECT_EQ(buttons[1]->Text(), "Beside");
    buttons[0]->Tap();
    EXPECT_EQ(*TestCommands::sCalls, 1);

    const GroupElement* main = GroupElement::GetFromTab(*TabElement::FirstOrDefault(Root(), "COMMANDS"), Root());
    // Its tab doesn't exist, so the button falls back to the main group of the commands tab.
    EXPECT_EQ(main->FindAll<ButtonElement>().at(0)->Text(), "Stray");
}

TEST_F(DebugPanelTest, EnablingItAgainBuildsItOnceAndHidden) {
    *TestCommands::sPopulate = [](DebugPanel& panel) {
        const ContentProvider::TabGroup tab(panel, "MORE");
        panel.AddRepeatButton("Again", &TestCommands::Count);
        panel.AddDropdown(
            "Pick", [] { return std::vector<std::string>(*TestCommands::sCalls + 1, "x"); }, {}, 0);
    };
    DebugPanel& panel = Build();
    panel.SetEnabled(false);
    panel.SetEnabled(true);
    EXPECT_FALSE(panel.IsDrawing());
    const std::vector<TabElement*> tabs = TabElement::GetTabs(Root());
    // Commands, console and "MORE": enabling the panel again adds no second set.
    ASSERT_EQ(tabs.size(), 3u);

    tabs[1]->Tap();
    // Tapping one tab has to deselect the other.
    EXPECT_FALSE(tabs[0]->selected());
    Root().FindAll<RepeatButtonElement>().at(0)->Tap();
    DropdownElement& dropdown = *Root().FindAll<DropdownElement>().at(0);
    dropdown.Pressed().Raise();
    // The choices are asked for when the list is opened. One tap has been counted by then, which
    // gives 1 + 1 = 2; at build time it would have been one.
    EXPECT_EQ(dropdown.Choices().size(), 2u);
}

TEST_F(DebugPanelTest, FingersToggleItOnceInTwentyFramesWithoutTheGameAndItsKeyAnyTime) {
    const DebugPanel& panel = Build();
    const auto touch = [] {
        // Three fingers go down and are never lifted. The touches are just queued here and take
        // effect in the frames that follow.
        for (int finger = 0; finger < 3; ++finger) DeviceInput::QueueTouch(TouchPhase::Down, finger, Vec2(10));
    };
    touch();
    RunFrames();
    EXPECT_TRUE(panel.IsDrawing());
    RunFrames();
    const auto cancelled = [](const TouchEvent& event) { return event.phase == TouchPhase::Cancel; };
    // Once the panel is open, the game gets a cancel for each of the three fingers, so they don't
    // go on acting beneath it.
    EXPECT_EQ(std::ranges::count_if(DeviceInput::TouchEvents(), cancelled), 3);

    // Comes two frames after the panel opened. With 15 more that is 17, still within the twenty,
    // so nothing happens. Ten more pass the limit, and the fingers, still down, close the panel.
    touch();
    RunFrames(15);
    EXPECT_TRUE(panel.IsDrawing());
    RunFrames(10);
    EXPECT_FALSE(panel.IsDrawing());

    // The key isn't held back by the wait and toggles the panel in the next frame, soon after the
    // last change.
    DeviceInput::QueueKey(Key::Escape, true);
    RunFrames();
    EXPECT_TRUE(panel.IsDrawing());
}

TEST_F(DebugPanelTest, UnpairedCallsAndAMissingElementAreLogged) {
    *TestCommands::sPopulate = [](DebugPanel& panel) {
        // Ends a group that was never begun, the "more times" error. The second tab is refused
        // because a group is still open, and the group and tab left open account for the next two
        // errors.
        panel.EndGroup();
        panel.BeginTabGroup("OPEN");
        panel.BeginGroup(GroupOptions::None);
        panel.BeginTabGroup("REFUSED");
    };
    // Removed first, so that the path "panel" has one owner when the second is built.
    DestroyNow(Build().Node());
    // The document lacks the container for the tabs. The provider's function is still set, yet its
    // errors don't come again, so building stops at the missing element.
    Build("{}", "{elements: [{name: ContentContainer}]}");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("more times"), HasSubstr("can only be called"), HasSubstr("less times"),
                            HasSubstr("not closed"), "Query element with name TabsContainer not found"));
}

TEST_F(DebugPanelTest, TheConsoleKeepsTheLatestLinesOfItsCategories) {
    Build("{_maxLogsCount: 2, _captureLogsFromCategory: [Warning]}", "debug/document",
          "{_baseSettings: {selectTabWithNameAtStart: {enabled: true}}}");
    EXPECT_TRUE(TabElement::FirstOrDefault(Root(), "CONSOLE")->selected());
    // With room for two lines, "v" is pushed out by "x". The Info line is of a category that isn't
    // captured and takes no room.
    for (const char* text : {"v", "w", "x"}) Log::Warning(text);
    Log::Info("ignored");
    auto& logger = At<Logger>("panel");
    // The dots in the pattern leave the clock time open, so the test doesn't depend on when it
    // runs.
    EXPECT_THAT(logger.Logs(),
                ElementsAre(HasSubstr("\"w\""), MatchesRegex("<color=yellow>\\[..:..:.. W\\] \"x\"\n</color>")));
    Root().Find<ButtonElement>("ClearButton")->Tap();
    EXPECT_EQ(logger.CurrentLogsCount(), 0);
}

TEST_F(DebugPanelTest, AConsoleWithoutCapacityKeepsNothing) {
    // With no room at all a new line must be dropped itself, as there is no older one to make way
    // for it.
    Build("{_maxLogsCount: 0}");
    Log::Info("dropped");
    EXPECT_EQ(At<Logger>("panel").CurrentLogsCount(), 0);
}

}  // namespace
}  // namespace framework
