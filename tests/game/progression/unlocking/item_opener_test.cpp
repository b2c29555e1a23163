/*
 * Counts won levels towards unlocking a weapon, and checks which weapon is picked, how far its
 * progress has got and when it starts over. Win plays a level as the opener sees it, first the
 * load and then the completion, and the order matters because an unclaimed weapon is dropped on
 * the load. Each win adds a fifth, and the results are read from the shared unlocking save.
 */
#include "game/progression/unlocking/item_opener.h"

#include <gmock/gmock.h>

#include "game/progression/items/saves/saving_extentions.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace SavingExtentions;

class ItemOpenerTest : public EngineTest {
protected:
    ItemOpenerTest() {
        Start();
        LoadObjects(
            "- {name: observers, components: [GameObserversManager: {_gameEvents: models/game_events}], children: "
            "[{name: opener, components: [ItemOpener: {_openingSave: saves/unlocking, _itemsSave: saves/items}]}]}");
    }

    static ItemOpener& Opener() { return At<ItemOpener>("observers/opener"); }
    static OpenableItem<>& Unlocking() { return Assets::Load<ItemsOpeningSave>("saves/unlocking").Opening().Weapon; }
    static Item* Unlocked() { return Unlocking().GetRuntimeItem().GetItem(); }
    static Item& Weapon(int index) { return Assets::Load<Item>(fmt::format("items/weapon_{}", index)); }
    static void Own(std::initializer_list<int> weapons) {
        for (int index : weapons) SetOpenedState(Weapon(index), true);
    }
    /// A level loaded and won.
    static void Win() {
        Opener().OnBeforeLevelLoad();
        Opener().OnAfterLevelCompletion();
    }
};

TEST_F(ItemOpenerTest, FiveWinsUnlockAClosedWeaponAndAnUnclaimedOneStartsAgain) {
    Own({0});
    // Progress is kept in an asset, so it is cleared before wins are counted from zero.
    Unlocking().Reset();
    int opened = 0;
    Trackable listener;
    Unlocking().Opened.Subscribe(&listener, [&](OpenableItem<>&) { ++opened; });
    for (int win = 1; win <= 4; ++win) {
        Win();
        ASSERT_NE(Unlocked(), nullptr);
        EXPECT_FALSE(GetOpenedState(*Unlocked()));
    }
    // Four fifths added one at a time need not give exactly 0.8, hence the tolerant comparison.
    // The full bar below must be exactly 1.
    EXPECT_FLOAT_EQ(Unlocking().Progress(), 0.8f);
    Win();
    EXPECT_EQ(Unlocking().Progress(), 1);
    EXPECT_FLOAT_EQ(Unlocking().LastProgress(), 0.8f);
    EXPECT_TRUE(Unlocking().IsOpened());
    EXPECT_EQ(opened, 1);

    // Not claimed: the next load drops it.
    Win();
    EXPECT_FLOAT_EQ(Unlocking().Progress(), 0.2f);
    // The last progress starts over too, so a bar drawn from it would rise from 0 to 0.2 and not
    // from the old 0.8.
    EXPECT_EQ(Unlocking().LastProgress(), 0);
    EXPECT_FALSE(Unlocking().IsOpened());
}

TEST_F(ItemOpenerTest, TheLastClosedWeaponIsAlwaysPickedAndThenNothing) {
    // Leaves weapon 5 as the only closed one, so the pick is certain whatever the way of choosing.
    Own({0, 1, 2, 3, 4});
    Unlocking().Reset();
    Win();
    EXPECT_EQ(Unlocked(), &Weapon(5));
    Win();
    EXPECT_EQ(Unlocked(), &Weapon(5));
    EXPECT_FLOAT_EQ(Unlocking().Progress(), 0.4f);

    // The weapon becomes owned by other means while it is being unlocked. The next win finds
    // nothing closed, so it clears the item and leaves the progress at 0.4.
    Own({5});
    Win();
    EXPECT_EQ(Unlocked(), nullptr);
    EXPECT_FLOAT_EQ(Unlocking().Progress(), 0.4f);
}

}  // namespace
}  // namespace game
