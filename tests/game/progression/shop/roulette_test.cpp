/*
 * Plays the shop's weapon roulette by tapping its buttons, and checks what it charges, opens and
 * saves, then checks the badge that tells of something affordable. RouletteTest starts each test
 * with 1000 money and the shop open. A purchase spans several seconds, during which IsOpeningItem
 * is true; the money and the owned weapons are compared only after it has ended or been left. The
 * badge tests use the plain engine fixture, because there the shop must not have been opened.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/canvas_group.h"
#include "framework/data_model/members/member_types.h"
#include "framework/data_model/menus/menu.h"
#include "game/progression/items/saves/inventory_save.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/items/saves/saving_extentions.h"
#include "game/progression/shop/items_shop.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace SavingExtentions;

class RouletteTest : public EngineTest {
protected:
    RouletteTest() {
        Start();
        Money().SetValue(1000);
        LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/shop/shop_menu}]}");
        At<Menu>("screen/shop/shop_menu").Open();
        RunSeconds(0.5f);
    }

    static IntProperty& Money() { return Assets::Load<IntProperty>("models/player#AllMoney"); }
    static ItemsShop& Weapons() { return At<ItemsShop>("screen/shop/shop_menu/safe/panel/pages/weapons"); }
    // Each opened state is a bool that adds 0 or 1, so the sum is the number of weapons owned.
    static int OwnedWeapons() {
        int owned = 0;
        for (const Item& item : Assets::Load<ItemsSave>("saves/items").QueryAll<WeaponItem>())
            owned += GetOpenedState(item);
        return owned;
    }
    void Tap(std::string_view name) {
        finger.Tap(TapPointOf(name));
        RunFrames(2);
    }

    // The finger runs a frame through this callback as it moves through a tap, so the UI gets to
    // see the press.
    ScriptedFinger finger{[this] { RunFrames(); }};
};

TEST_F(RouletteTest, AWholeRouletteChargesItsStartingPriceOnceForOneClosedItem) {
    const int owned = OwnedWeapons();
    // Read before the purchase, because the price goes up by 100 once it succeeds and the charge
    // must be the old one.
    const int price = Weapons().CurrentItemPrice().Value();
    Tap("buy");
    EXPECT_TRUE(Weapons().IsOpeningItem().Value());
    // Equipping the starting weapon meanwhile deals the cells out anew.
    SavingExtentions::Equip(Assets::Load<Item>("items/weapon_0"),
                            Assets::Load<InventorySave>("saves/inventory").Equipped().Weapon);
    // Long enough for the whole roulette to end, even with the cells dealt out again partway.
    RunSeconds(4);
    EXPECT_FALSE(Weapons().IsOpeningItem().Value());
    EXPECT_EQ(Money().Value(), 1000 - price);
    EXPECT_EQ(OwnedWeapons(), owned + 1);
    EXPECT_EQ(Weapons().CurrentItemPrice().Value(), price + 100);
    Item* equipped = Assets::Load<InventorySave>("saves/inventory").Equipped().Weapon.GetItem();
    // The won weapon is equipped at the end, replacing the one that was put on during the
    // roulette.
    EXPECT_NE(equipped, &Assets::Load<Item>("items/weapon_0"));

    int saves = 0;
    Trackable listener;
    // Subscribed only now, so that saves requested by the purchase are not counted: closing the
    // shop must ask for exactly one.
    Assets::Load<VoidEvent>("models/game_events#SaveRequested").Invoked().Subscribe(&listener, [&] { ++saves; });
    Tap("close");
    EXPECT_FALSE(At("screen/shop/shop_menu").IsActive());
    EXPECT_EQ(saves, 1);
}

TEST_F(RouletteTest, LeavingThePageMidRouletteCostsNothing) {
    const int owned = OwnedWeapons();
    Tap("buy");
    RunSeconds(0.6f);
    EXPECT_TRUE(Weapons().IsOpeningItem().Value());
    Tap("hands");
    // The same four seconds that a whole roulette is given above, so a purchase still running in
    // the background would show up here as money spent or a weapon opened.
    RunSeconds(4);
    EXPECT_FALSE(Weapons().IsOpeningItem().Value());
    EXPECT_EQ(Money().Value(), 1000);
    EXPECT_EQ(OwnedWeapons(), owned);
}

using ShopBadgeTest = EngineTest;

TEST_F(ShopBadgeTest, LightsWhileSomethingIsAffordableBeforeTheShopHasEverOpened) {
    Start();
    Assets::Load<IntProperty>("models/player#AllMoney").SetValue(299);
    LoadObjects(R"(
- name: screen
  components: [Canvas]
  children:
    - {from: screens/shop/shop_menu}
    - name: badge
      components: [CanvasGroup, Notifier, ShopNotifier: {_currency: models/player#AllMoney, _shopsManagerRef: ../shop:ShopsManager}]
)");
    const auto& badge = At<CanvasGroup>("screen/badge");
    // The cheapest offer costs 300, so 299 leaves the badge dark and 300 lights it. No frame runs
    // between a change and its check: the badge has to answer the change itself.
    EXPECT_EQ(badge.Alpha(), 0);
    Assets::Load<IntProperty>("models/player#AllMoney").SetValue(300);
    EXPECT_EQ(badge.Alpha(), 1);
    // With everything owned there is nothing left to buy, so the badge goes dark although the 300
    // is still there.
    for (Item& item : Assets::Load<ItemsSave>("saves/items").QueryAll<Item>()) SetOpenedState(item, true);
    EXPECT_EQ(badge.Alpha(), 0);
}

}  // namespace
}  // namespace game
