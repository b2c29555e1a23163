/*
 * Drives the item catalogue, the equipped slots and the unlocking progress through a real save
 * system, comparing the files it writes with samples and loading those samples back. The fixture
 * writes a small set of items and saves as content and then calls Start, so each test begins with
 * sword, axe and glove in the catalogue. State lives in shared assets that the static accessors
 * look up, so a change made through an accessor is what SaveAll writes. Further tests cover the
 * events, the progress and the objects spawned from the same items.
 */
#include <gmock/gmock.h>

#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/content/assets.h"
#include "framework/saving/save_system.h"
#include "game/level_play/weapon/weapon_item_component.h"
#include "game/progression/items/saves/inventory_save.h"
#include "game/progression/items/saves/items_opening_save.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/items/saves/saving_extentions.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace SavingExtentions;

class ItemSavesTest : public EngineTest {
protected:
    ItemSavesTest() {
        WriteContent("blade", "{name: blade, position: [1, 2, 3], scale: 2, components: [WeaponItemComponent]}");
        WriteContent("sword", "{type: WeaponItem, _guid: sword, _weapon: {Template: blade}}");
        WriteContent("axe", "{type: WeaponItem, _guid: axe}");
        WriteContent("glove", "{type: HandItem, _guid: glove}");
        WriteContent("settings/sub_systems", "{type: SubSystemsProjectSettings, _subSystems: [saves/save_system]}");
        WriteContent("saves/package",
                     "{type: SavePackage, _saveID: package, _subSaves: [saves/items, saves/inventory]}");
        ListSaves("saves/items, saves/inventory, saves/unlocking");
        ListItems("sword, axe, glove");
        // Start comes last because it sets the saves up from the content above. A test that
        // rewrites a list has to call Start again before the change counts.
        Start();
    }

    void ListSaves(std::string_view saves) {
        WriteContent("saves/save_system", fmt::format("{{type: SaveSystem, _logEvents: false, _saves: [{}]}}", saves));
    }
    void ListItems(std::string_view items) {
        WriteContent("saves/items", fmt::format("{{type: ItemsSave, _saveID: items, _items: [{}]}}", items));
    }

    static SaveSystem& Service() { return Assets::Load<SaveSystem>("saves/save_system"); }
    static ItemsSave& Catalogue() { return Assets::Load<ItemsSave>("saves/items"); }
    static EquippedItems& Equipped() { return Assets::Load<InventorySave>("saves/inventory").Equipped(); }
    static OpenableItem<WeaponItem>& Unlocking() {
        return Assets::Load<ItemsOpeningSave>("saves/unlocking").Opening().Weapon;
    }
    static Item& TheItem(std::string_view id) { return Assets::Load<Item>(id); }

    static std::vector<std::string> Owned() {
        std::vector<std::string> ids;
        for (const Item& item : Catalogue().QueryAll<Item>()) {
            if (GetOpenedState(item)) ids.push_back(item.GUID());
        }
        return ids;
    }

    static std::string Sample(std::string_view name) {
        return ReadWholeFile(fmt::format("{}/../tests/data/saves/{}.save", BuildInfo::kContentFolder, name));
    }
    static std::string Written(std::string_view id) {
        Service().SaveAll();
        return ReadWholeFile(Service().GetFilePath(id));
    }
    static void LoadSample(std::string_view name, std::string_view id) {
        // Saves the present state first, so that LoadAll brings the other files back unchanged and
        // only the sampled one differs.
        Service().SaveAll();
        WriteFileAtomically(Service().GetFilePath(id), Sample(name));
        Service().LoadAll();
    }

    Trackable listener;
};

TEST_F(ItemSavesTest, AFreshStartOwnsAndWearsTheFirstOfEachKind) {
    EXPECT_THAT(Owned(), ElementsAre("sword", "glove"));
    EXPECT_EQ(Equipped().Weapon.Item(), &TheItem("sword"));
    EXPECT_EQ(Equipped().Hand.Item(), &TheItem("glove"));
    EXPECT_EQ(Unlocking().RuntimeItem.Item(), &TheItem("sword"));
    EXPECT_EQ(Unlocking().Progress(), 0);
}

TEST_F(ItemSavesTest, FilesAreWrittenAsTheSamplesAre) {
    Unlocking().RuntimeItem.SetItem(&TheItem("axe"));
    Unlocking().SetProgress(0.25f);
    EXPECT_EQ(Written("items"), Sample("item_registry"));
    EXPECT_EQ(Written("inventory"), Sample("equipped"));
    EXPECT_EQ(Written("unlocking"), Sample("unlocking"));
    Equipped().Hand.SetItem(nullptr);
    EXPECT_EQ(Written("inventory"), Sample("equipped_empty_slot"));
}

TEST_F(ItemSavesTest, TheSamplesAreRead) {
    for (const std::string_view inventory : {"equipped", "equipped_empty_slot"}) {
        Equip(TheItem("axe"), Equipped().Weapon);
        LoadSample(inventory, "inventory");
        EXPECT_EQ(Equipped().Weapon.Item(), &TheItem("sword"));
        // The second sample has no hand item, and loading fills the empty slot with the first of
        // its kind.
        EXPECT_EQ(Equipped().Hand.Item(), &TheItem("glove"));
    }
    LoadSample("item_registry", "items");
    EXPECT_THAT(Owned(), ElementsAre("sword", "glove"));

    // Two steps leave the item opened with a last progress of 0.5, so the checks below show that
    // loading clears both.
    Unlocking().SetProgress(0.5f);
    Unlocking().SetProgress(1);
    LoadSample("unlocking", "unlocking");
    EXPECT_EQ(Unlocking().RuntimeItem.Item(), &TheItem("axe"));
    EXPECT_EQ(Unlocking().Progress(), 0.25f);
    EXPECT_EQ(Unlocking().LastProgress(), 0);
    EXPECT_FALSE(Unlocking().IsOpened());
}

TEST_F(ItemSavesTest, APackageOfThemMatchesItsSampleBothWays) {
    // The package keeps the items and the inventory in one file. It takes the place of the
    // separate saves, and unlocking is not part of it.
    ListSaves("saves/package");
    Start();
    EXPECT_EQ(Written("package"), Sample("package"));
    Equip(TheItem("axe"), Equipped().Weapon);
    LoadSample("package", "package");
    EXPECT_THAT(Owned(), ElementsAre("sword", "glove"));
    EXPECT_EQ(Equipped().Weapon.ID, "sword");
}

TEST_F(ItemSavesTest, AnEquippedItemLastsUntilItLeavesTheCatalogue) {
    Equip(TheItem("axe"), Equipped().Weapon);
    Service().SaveAll();
    Start();
    EXPECT_EQ(Equipped().Weapon.Item(), &TheItem("axe"));
    EXPECT_THAT(Owned(), ElementsAre("sword", "axe", "glove"));

    // The axe is gone from the list and the sword is there twice. The double is reported without
    // stopping the start, and the slot that named the axe falls back to the first weapon.
    ListItems("sword, glove, sword");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre("Item with id sword is already registered"));
    EXPECT_EQ(Equipped().Weapon.Item(), &TheItem("sword"));
    EXPECT_THAT(Written("items"), testing::Not(HasSubstr("axe")));
}

TEST_F(ItemSavesTest, OnlyChangesAreAnnouncedAndASlotKeepsToItsKind) {
    std::vector<std::string> heard;
    Item& axe = TheItem("axe");
    RuntimeItem<WeaponItem>& slot = Equipped().Weapon;
    slot.Changed.Subscribe(&listener, [&](RuntimeItem<>&, Item* previous, Item* item) {
        heard.push_back(previous->GUID() + ">" + (item ? item->GUID() : ""));
    });
    axe.PersistenStateChanged.Subscribe(&listener, [&](Item&, auto, auto) { heard.emplace_back("own"); });
    Item::sPersistenStateChanged->Subscribe(&listener, [&](Item&, auto, auto) { heard.emplace_back("any"); });

    // Ownership changes first and is heard on the shared event before the item's own, then the
    // slot changes. The second Equip changes nothing and is silent.
    Equip(axe, slot);
    Equip(axe, slot);
    // A glove is no weapon: loading its ID fails without an event, while setting the item itself
    // empties the slot and is heard as "axe>".
    slot.ID = "glove";
    EXPECT_FALSE(slot.Load(Catalogue()));
    EXPECT_EQ(Catalogue().TryGetItem<WeaponItem>("glove"), nullptr);
    slot.SetItem(&TheItem("glove"));

    EXPECT_THAT(heard, ElementsAre("any", "own", "sword>axe", "axe>"));
    EXPECT_EQ(slot.ID, "");
}

TEST_F(ItemSavesTest, AListenerThatFailsOnLoadingIsReportedAndTheGoodFilesStay) {
    // The axe is owned, the sword is not, and the slot names an item that has gone, so that it takes the sword again.
    Equip(TheItem("axe"), Equipped().Weapon);
    SetOpenedState(TheItem("sword"), false);
    Equipped().Weapon.ID = "gone";
    Service().SaveAll();
    // Closing the axe in memory makes its owned state in the file a change, which wakes the
    // listener. The lost item in the slot then makes loading open the sword again, which wakes it
    // a second time, hence two errors.
    SetOpenedState(TheItem("axe"), false);
    Item::sPersistenStateChanged->Subscribe(&listener, [](Item&, auto, auto) { throw Failure("a listener failed"); });

    Service().LoadAll();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a listener failed"), HasSubstr("a listener failed")));
    EXPECT_THAT(Owned(), ElementsAre("sword", "axe", "glove"));
    EXPECT_EQ(Equipped().Weapon.Item(), &TheItem("sword"));
    EXPECT_EQ(Equipped().Hand.Item(), &TheItem("glove"));
    // A failing listener must not get a readable file set aside as unreadable.
    for (const char* id : {"items", "inventory"}) {
        EXPECT_FALSE(std::filesystem::exists(Service().GetFilePath(id) + ".unreadable")) << id;
    }
}

TEST_F(ItemSavesTest, FullProgressOpensOnceUntilAReset) {
    int changes = 0;
    int openings = 0;
    Unlocking().ProgressChanged.Subscribe(&listener, [&](OpenableItem<>&, float, float) { ++changes; });
    Unlocking().Opened.Subscribe(&listener, [&](OpenableItem<>&) { ++openings; });

    // Progress is capped at 1, so 1.7 already opens the item, and the second call finds it at 1
    // without opening it again. After Reset it can open once more.
    Unlocking().SetProgress(1.7f);
    Unlocking().SetProgress(1);
    EXPECT_EQ(Unlocking().LastProgress(), 1);
    EXPECT_EQ(openings, 1);
    Unlocking().Reset();
    Unlocking().SetProgress(1);
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(changes, 3);
}

TEST_F(ItemSavesTest, OnlyASpawnedObjectKnowsItsItem) {
    auto& sword = Assets::Load<WeaponItem>("sword");
    WeaponItemComponent& spawned = sword.Spawn(&SceneObject::Create("holder"));
    EXPECT_EQ(&spawned.WeaponSource(), &sword);
    // Spawning drops the blade's position of 1, 2, 3 but keeps its scale of 2.
    EXPECT_EQ(spawned.Node().LocalPosition(), Vec3(0));
    EXPECT_EQ(spawned.Node().LocalScale(), Vec3(2));
    EXPECT_THROW(spawned.SetItemSource(sword), Failure);

    // A copy does not take the source over, so asking for it throws, and null is refused as a
    // source.
    WeaponItemComponent& copied = Instantiate(spawned);
    EXPECT_THROW(copied.SetItemSource(nullptr), NullFailure);
    EXPECT_THROW(copied.ItemSource(), Failure);
}

}  // namespace
}  // namespace game
