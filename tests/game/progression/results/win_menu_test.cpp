/*
 * Drives the win menu, its unlock bar and the shop's advert through real screens, checking what
 * the player sees and what the save assets hold afterwards. ShowWinMenu sets the level before it
 * loads the menu, and splices its overrides into the menu's `set` block, so a test can change a
 * single setting without a prefab of its own. Money and unlocking progress live in shared assets
 * that outlast a destroyed screen, so the tests set them before opening the menu. Tests that go
 * through an advert call StartServices first.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/ui/graphics/label.h"
#include "framework/data_model/members/member_types.h"
#include "framework/data_model/menus/menu.h"
#include "game/progression/items/saves/inventory_save.h"
#include "game/progression/items/saves/items_opening_save.h"
#include "game/progression/results/no_thanks_button.h"
#include "game/progression/results/win_menu_panel.h"
#include "game/progression/unlocking/item_opener_ui.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

class WinMenuTest : public IntegrationsTest {
protected:
    // The overrides are YAML placed after `set:`, so the default `{}` changes nothing. The two
    // frames after Open let the menu settle before a test looks at it.
    void ShowWinMenu(int levelNumber, std::string_view overrides = "{}") {
        SetLevel(levelNumber);
        LoadObjects(fmt::format(
            "- {{name: screen, components: [Canvas], children: [{{from: screens/results/win_menu, set: {}}}]}}",
            overrides));
        At<Menu>("screen/win_menu").Open();
        RunFrames(2);
    }
    static bool Shows(std::string_view variant) {
        return At(fmt::format("screen/win_menu/safe/variants/{}", variant)).IsActive();
    }

    // These return references to the loaded assets themselves, so a value set here is the one that
    // the menu reads, and its changes can be read back the same way.
    static IntProperty& LevelMoney() { return Assets::Load<IntProperty>("models/player#LevelMoney"); }
    static IntProperty& AllMoney() { return Assets::Load<IntProperty>("models/player#AllMoney"); }
    static OpenableItem<>& Unlocking() { return Assets::Load<ItemsOpeningSave>("saves/unlocking").Opening().Weapon; }
};

TEST_F(WinMenuTest, OffersTheMultiplierOnEveryFifthLevelFromTheFifth) {
    struct Case {
        int level;
        std::string_view overrides;
        bool multiplier;
    };
    // Level numbers count from zero, so 4 is the fifth level and 9 the tenth. A step of 0 leaves
    // the offer on level 4 alone, so 9 has none, while a step of -1 keeps it after level 4, so 7
    // has it and 3 still does not.
    const Case cases[] = {
        {3, "{}", false},
        {4, "{}", true},
        {5, "{}", false},
        {9, "{}", true},
        {4, "{WinMenuPanel._levelStep: 0}", true},
        {9, "{WinMenuPanel._levelStep: 0}", false},
        {7, "{WinMenuPanel._levelStep: -1}", true},
        {3, "{WinMenuPanel._levelStep: -1}", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level {} {}", test.level, test.overrides));
        ShowWinMenu(test.level, test.overrides);
        EXPECT_EQ(At<WinMenuPanel>("screen/win_menu").SholdShowMultiplier(), test.multiplier);
        // Just one variant may show at a time, so both are checked: a menu that showed the two
        // together would fail on the second.
        EXPECT_EQ(Shows("multiplier"), test.multiplier);
        EXPECT_EQ(Shows("regular"), !test.multiplier);
        // The next case loads another object named `screen`, so this one has to be gone before
        // paths are looked up again.
        Destroy(At("screen"));
        RunFrames();
    }
}

TEST_F(WinMenuTest, TheAdvertMultipliesTheLevelsMoneyOnceAndTruncates) {
    struct Case {
        std::string_view multiplier;
        int levelMoney;
        int allMoney;
    };
    // The total already contains the level's 75, so only the extra is added to it. With 2 the
    // level's money becomes 150 and the total 1075 + 75 = 1150; with 1.5 it is 112.5, cut to 112,
    // and the total gains 37 to make 1112.
    const Case cases[] = {{"2", 150, 1150}, {"1.5", 112, 1112}};
    StartServices();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.multiplier);
        // Set anew for each case, because the case before left its multiplied amounts in the
        // assets.
        LevelMoney().SetValue(75);
        AllMoney().SetValue(1075);
        ShowWinMenu(4, fmt::format("{{./safe/variants/multiplier/multiply:WinMultiplierButton._multiplier: {}}}",
                                   test.multiplier));
        RunSeconds(1.1f);
        Tap("multiply");
        RunSeconds(3.1f);
        Tap("advert_close");
        EXPECT_EQ(LevelMoney().Value(), test.levelMoney);
        EXPECT_EQ(AllMoney().Value(), test.allMoney);
        // Once the reward is given the menu falls back to the regular variant, so the same money
        // cannot be multiplied again.
        EXPECT_TRUE(Shows("regular"));
        EXPECT_FALSE(Shows("multiplier"));
        Destroy(At("screen"));
        RunSeconds(0.5f);
    }

    // Money never wraps.
    LevelMoney().SetValue(std::numeric_limits<int>::max() / 2 + 10);
    // The level's money is 1073741833, and even doubled it would be 2147483666, which is 19 above
    // the largest int. The total has room for just 5 more. Both must stop at the limit.
    AllMoney().SetValue(std::numeric_limits<int>::max() - 5);
    ShowWinMenu(4);
    RunSeconds(1.1f);
    Tap("multiply");
    RunSeconds(3.1f);
    Tap("advert_close");
    EXPECT_EQ(LevelMoney().Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(AllMoney().Value(), std::numeric_limits<int>::max());
}

TEST_F(WinMenuTest, TheLevelsMoneyCountsUpFromNothingAsTheMenuOpens) {
    LevelMoney().SetValue(100);
    ShowWinMenu(3);
    const Label& earned = At<Label>("screen/win_menu/top/earned/amount");
    // Two frames after opening, the count is still on its way. Only the end of the text is
    // compared, so what stands before the amount does not matter.
    EXPECT_THAT(earned.Text(), testing::Not(testing::EndsWith("+100")));
    RunSeconds(0.6f);
    EXPECT_THAT(earned.Text(), testing::EndsWith("+100"));
}

TEST_F(WinMenuTest, NoThanksCanBePressedOnlyOnceItsTimeHasPassed) {
    LoadObjects("- {name: decline, components: [CanvasGroup, NoThanksButton]}");
    const auto& group = At<CanvasGroup>("decline");
    // The wait is about three seconds: at 2.9 the button is still locked, and at 3.1 it is open.
    RunSeconds(2.9f);
    EXPECT_FALSE(group.IsInteractable());
    RunSeconds(0.2f);
    EXPECT_TRUE(group.IsInteractable());

    At("decline").SetActive(false);
    At("decline").SetActive(true);
    // The wait runs on scaled time, so ten seconds with time stopped bring it no nearer. The scale
    // is global and has to go back to 1 for the steps below.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_FALSE(group.IsInteractable());
    Time::SetScale(1);

    // Switched off and on again, it starts its time afresh.
    At("decline").SetActive(false);
    At("decline").SetActive(true);
    RunSeconds(2);
    // Switching only the component restarts the wait just as switching the object does. Without
    // the restart 2 + 1.5 seconds would be enough to unlock the button; with it, the button opens
    // 1.5 + 1.6 = 3.1 seconds after this point.
    At<NoThanksButton>("decline").SetEnabled(false);
    At<NoThanksButton>("decline").SetEnabled(true);
    RunSeconds(1.5f);
    EXPECT_FALSE(group.IsInteractable());
    RunSeconds(1.6f);
    EXPECT_TRUE(group.IsInteractable());
}

TEST_F(WinMenuTest, TheBarBlocksTouchesUntilItEndsAndAFullOneOpensTheClaim) {
    // Nothing is being unlocked: no bar, and nothing blocked.
    Unlocking().GetRuntimeItem().SetItem(nullptr);
    ShowWinMenu(1);
    EXPECT_FALSE(At("screen/win_menu/blocker").IsActive());
    EXPECT_EQ(At<CanvasGroup>("screen/win_menu/safe/unlock").Alpha(), 0);
    Destroy(At("screen"));
    RunFrames();

    StartServices();
    Item& weapon = Assets::Load<Item>("items/weapon_3");
    Unlocking().GetRuntimeItem().SetItem(&weapon);
    // Two steps leave 0.8 as the last progress and 1 as the current one, so the bar has a stretch
    // to fill and ends full.
    Unlocking().SetProgress(0.8f);
    Unlocking().SetProgress(1);
    ShowWinMenu(1);
    EXPECT_TRUE(At("screen/win_menu/blocker").IsActive());
    EXPECT_FALSE(At("screen/win_menu/claim_menu").IsActive());
    // The blocker goes and the claim menu comes when the bar finishes, which takes no more than
    // this wait.
    RunSeconds(1.1f);
    EXPECT_FALSE(At("screen/win_menu/blocker").IsActive());
    EXPECT_TRUE(At("screen/win_menu/claim_menu").IsActive());
    EXPECT_EQ(At<Label>("screen/win_menu/safe/unlock/bar/share").Text(), "100%");

    Tap("claim");
    RunSeconds(3.1f);
    Tap("advert_close");
    EXPECT_FALSE(At("screen/win_menu/claim_menu").IsActive());
    // Claiming through the advert also equips the weapon, and the comparison is by address, so it
    // must be the very same asset.
    EXPECT_EQ(Assets::Load<InventorySave>("saves/inventory").Equipped().Weapon.GetItem(), &weapon);
}

TEST_F(WinMenuTest, AnUnlockBarSwitchedOffMidwayRaisesNothing) {
    Unlocking().GetRuntimeItem().SetItem(&Assets::Load<Item>("items/weapon_3"));
    Unlocking().SetProgress(1);
    ShowWinMenu(1);
    RunSeconds(0.5f);
    // Half a second is before the bar's end. The second that follows takes the total past the 1.1
    // seconds in which a running bar would have finished, so the claim menu staying shut shows
    // that the end was never raised.
    At<ItemOpenerUI>("screen/win_menu/safe/unlock").SetEnabled(false);
    RunSeconds(1);
    EXPECT_TRUE(At("screen/win_menu/blocker").IsActive());
    EXPECT_FALSE(At("screen/win_menu/claim_menu").IsActive());
}

TEST_F(WinMenuTest, TheShopsAdvertAddsMoneyUpToTheLargestInt) {
    StartServices();
    LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/shop/shop_menu}]}");
    At<Menu>("screen/shop/shop_menu").Open();
    // Only 10 below the limit, so the advert's reward has to be cut short to fit.
    AllMoney().SetValue(std::numeric_limits<int>::max() - 10);
    RunSeconds(0.5f);
    Tap("more_money");
    RunSeconds(3.1f);
    Tap("advert_close");
    EXPECT_EQ(AllMoney().Value(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game
