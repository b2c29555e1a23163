/*
 * Drives a menu group and a tab group in small scenes, with key presses and taps from a scripted
 * finger. Results are read from which objects are active and from their order among their
 * siblings, the last being on top. Frames have to run after loading and between inputs, which the
 * finger does through the callback it is given.
 */
#include "framework/data_model/menus/tab.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct MenuGroupTest : EngineTest {
    MenuGroupTest() {
        LoadObjects(R"(
- name: money
- name: menus
  components: [{MenuGroup: {_openAtStart: ./start}}]
  children:
    - {name: start, components: [{Menu: {_type: Main, _sharedContent: [/money]}}]}
    - {name: shop, components: [{Menu: {_type: Main}}]}
    - {name: toast, components: [{Menu: {_keepOnTop: true, _closeOnEscape: false}}]}
    - {name: rate, components: [{Menu: {_sharedContent: [/money]}}]}
)");
        // Test bodies start after this frame, with the menu "start" already open.
        RunFrames();
    }

    static Menu& Get(const std::string& name) { return At<Menu>("menus/" + name); }
    /// From the bottom up.
    static std::string OpenMenus() {
        std::string names;
        for (const SceneObject& child : At("menus").Children()) names += child.IsActive() ? child.Name() + ";" : "";
        return names;
    }

    ScriptedFinger finger{[this] { RunFrames(); }};
};

TEST_F(MenuGroupTest, MainMenusReplaceEachOtherBelowKeptOverlays) {
    EXPECT_EQ(OpenMenus(), "start;");
    // Both calls report whether they changed something: start is open already, and shop isn't
    // open.
    EXPECT_FALSE(Get("start").Open());
    EXPECT_FALSE(Get("shop").Close());
    // Toast is opened first but stays last in order, as it is kept on top. Shop replaces start,
    // the other Main menu, and lands between rate and toast.
    for (const char* name : {"toast", "rate", "shop"}) EXPECT_TRUE(Get(name).Open());
    EXPECT_EQ(OpenMenus(), "rate;shop;toast;");

    // Toast opts out of Escape and the Main menu stays, so the key closes rate, although it lies
    // lowest.
    finger.PressKey(Key::Escape);
    EXPECT_EQ(OpenMenus(), "shop;toast;");
}

TEST_F(MenuGroupTest, SharedContentStaysWhileAnyOfItsMenusIsOpen) {
    Get("rate").Open();
    // Start shares money and is still open, so closing rate doesn't hide it.
    Get("rate").Close();
    EXPECT_TRUE(At("money").IsActive());
    Get("rate").Open();
    // Shop replaces start, which leaves rate as the last open menu that holds money.
    Get("shop").Open();
    EXPECT_TRUE(At("money").IsActive());
    Get("rate").Close();
    EXPECT_FALSE(At("money").IsActive());
}

TEST_F(MenuGroupTest, ATappedTabTakesOverWithItsMenu) {
    // Paths with a leading slash start at the scene's root, where the tabs' menus lie outside the
    // group.
    LoadObjects(R"(
- {name: guns, components: [Menu]}
- {name: hands, components: [Menu]}
- name: tabs
  components: [Canvas, {TabGroup: {_openAtStart: ./first}}]
  children:
    - name: first
      components:
        - UiRect: {size: 200, anchor: Left}
        - Image
        - Tab: {_menu: /guns, _activationType: SpriteSwap, _graphics: ., _activeSprite: {name: lit}}
    - {name: second, components: [{UiRect: {size: 200, anchor: Right}}, {Tab: {_menu: /hands}}]}
)");
    RunFrames(2);
    EXPECT_TRUE(At("guns").IsActive() && !At("hands").IsActive());
    EXPECT_TRUE(At<Image>("tabs/first").GetTexture());
    finger.Tap(TapPointOf("second"));
    EXPECT_TRUE(!At("guns").IsActive() && At("hands").IsActive());
    // The sprite shows just while the tab is active; losing it proves that the first tab was
    // switched off along with its menu.
    EXPECT_FALSE(At<Image>("tabs/first").GetTexture());
}

}  // namespace
}  // namespace framework
