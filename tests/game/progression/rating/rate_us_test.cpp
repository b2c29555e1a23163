#include <gmock/gmock.h>

#include "engine/platform/links.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/picking.h"
#include "framework/data_model/members/member_types.h"
#include "framework/data_model/menus/menu.h"
#include "game/progression/rating/open_rate_us_button.h"
#include "game/progression/rating/rate_us_star.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class RateUsTest : public EngineTest, public Trackable {
protected:
    RateUsTest() {
        Start();
        Links::Opened().Subscribe(this, [this](const std::string& address) { opened.push_back(address); });
    }

    /// The menu as the level screens hold it, while the level after `completed` ones is being built.
    void LoadMenu(int completed) {
        Assets::Load<IntProperty>("models/levels#CompletedLevelsCount").SetValue(completed);
        LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/rating/rate_us_menu}]}");
        RunSeconds(0.5f);
    }
    static bool Shown() { return At("screen/rate_us_menu").IsActive(); }
    static BoolProperty& Rated() { return Assets::Load<BoolProperty>("models/player#GameIsRated"); }
    static std::vector<RateUsStar*> Stars() { return At("screen/rate_us_menu").GetComponentsInChildren<RateUsStar>(); }
    static std::string Lit() {
        std::string row;
        for (RateUsStar* star : Stars()) row += star->Node().Find("lit")->IsActive() ? 'x' : '-';
        return row;
    }
    void Tap(std::string_view name) {
        RunFrames();
        finger.Tap(TapPointOf(name));
        RunFrames(2);
    }

    std::vector<std::string> opened;
    ScriptedFinger finger{[this] { RunFrames(); }};
};

TEST_F(RateUsTest, ShowsOnItsLevelOnceAndAGoodRatingOpensTheStorePage) {
    LoadMenu(2);
    EXPECT_FALSE(Shown());
    Destroy(At("screen"));
    RunFrames();

    LoadMenu(3);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Lit(), "x----");
    Stars()[2]->OnTap({});
    EXPECT_EQ(Lit(), "xxx--");
    Stars()[0]->OnTap({});
    EXPECT_EQ(Lit(), "x----");
    Stars()[3]->OnTap({});
    Tap("rate");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Rated().Value());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_THAT(opened[0], testing::StartsWith("https://"));

    // Rated, it is never offered again; only a forced opening shows it, with one star lit afresh.
    At("screen/rate_us_menu").SetActive(true);
    EXPECT_FALSE(Shown());
    Assets::Load<VoidEvent>("models/game_events#OpenRateUs").Invoke();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Lit(), "x----");
}

TEST_F(RateUsTest, ALukewarmRatingOpensNothingAndClosingSetsNothing) {
    struct Case {
        int star;
        std::string_view button;
        bool rated;
    };
    // A phone's back key arrives as Escape, and closes the card as its close button does.
    const Case cases[] = {{2, "rate", true}, {4, "close", false}, {4, "Escape", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        Rated().SetValue(false);
        LoadMenu(3);
        ASSERT_TRUE(Shown());
        Stars()[test.star]->OnTap({});
        if (test.button == "Escape") {
            finger.PressKey(Key::Escape);
            RunFrames(2);
        } else {
            Tap(test.button);
        }
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Rated().Value(), test.rated);
        EXPECT_THAT(opened, testing::IsEmpty());

        // Offered once in a run, whatever the answer.
        At("screen/rate_us_menu").SetActive(true);
        EXPECT_FALSE(Shown());
        Destroy(At("screen"));
        RunFrames();
    }
}

/// How high the bottom and the top of an interface object are on the screen.
std::pair<float, float> ScreenSpan(const SceneObject& object) {
    const Rect rect = UiRect::Of(object);
    return {UiPicking::LocalToScreen(object, rect.Min()).y, UiPicking::LocalToScreen(object, rect.Max()).y};
}

TEST_F(RateUsTest, TheSettingsAskForARatingUntilRatedAndTheirCardKeepsNoRoomForTheButton) {
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        Rated().SetValue(rated);
        Assets::Load<IntProperty>("models/levels#CompletedLevelsCount").SetValue(0);
        LoadObjects(
            "- {name: screen, components: [Canvas], children: [{from: screens/settings/settings_menu}, {from: "
            "screens/rating/rate_us_menu}]}");
        At<Menu>("screen/settings_menu").Open();
        RunSeconds(0.5f);

        // The last row ends near the card's lower edge, with or without the button that sits on it.
        const auto [cardBottom, cardTop] = ScreenSpan(At("screen/settings_menu/panel"));
        const float rowsBottom = ScreenSpan(At("screen/settings_menu/panel/rows/privacy")).first;
        EXPECT_GT(rowsBottom, cardBottom);
        EXPECT_LT(rowsBottom - cardBottom, 0.2f * (cardTop - cardBottom));

        const auto* button =
            At("screen/settings_menu").GetComponentInChildren<OpenRateUsButton>(Search::IncludeInactive);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->Node().IsActive(), !rated);
        if (!rated) {
            Tap("rate");
            EXPECT_FALSE(At("screen/settings_menu").IsActive());
            EXPECT_TRUE(Shown());
            // The card takes over the settings' dimming at once, with no bright frame between them.
            EXPECT_FLOAT_EQ(At("screen/rate_us_menu/dimmer").RequireComponent<CanvasGroup>().Alpha(), 1);
        }
        Destroy(At("screen"));
        RunFrames();
    }
}

}  // namespace
}  // namespace game
