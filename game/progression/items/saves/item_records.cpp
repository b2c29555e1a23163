/*
 * Describes the records in which items are saved, and converts a slot to and from its id. The type
 * names are plain strings that don't follow the C++ classes, so renaming a class here leaves them
 * as they are. The records build on each other: slots go into the equipped items and the openable
 * weapon, and that into the openings.
 */
#include "game/progression/items/saves/item_records.h"

namespace game::ItemRecords {
namespace {

constexpr auto kByReference = RecordType::Semantics::Reference;
constexpr std::string_view kLibrary = "GameScripts";
constexpr std::string_view kSlot = "Game.Scripts.Runtime.Items.RuntimeItem";
constexpr std::string_view kOpenable = "Game.Scripts.Runtime.ItemsOpening.Saving.ItemsOpeningSave+OpenableItem";
constexpr std::string_view kWeapon = "Game.Scripts.Runtime.Items.WeaponItem";
constexpr std::string_view kHand = "Game.Scripts.Runtime.Items.Hands.HandItem";

}  // namespace

const RecordType kPersistentState("Game.Scripts.Runtime.Items.ItemPersistentState", kLibrary,
                                  RecordType::Semantics::Value, {{"Opened", SlotType::Of(Primitive::Bool)}});

// Must stay above `kEquippedItems` and `kOpenableWeapon`, which use it: globals of one file are
// initialised in the order of their definitions.
const RecordType kWeaponSlot(RecordType::GenericName(kSlot, kWeapon, kLibrary), kLibrary, kByReference,
                             {{"ID", SlotType::Text()}});

const RecordType kHandSlot(RecordType::GenericName(kSlot, kHand, kLibrary), kLibrary, kByReference,
                           {{"ID", SlotType::Text()}});

const RecordType kEquippedItems("Game.Scripts.Runtime.Items.InventorySave+EquippedItems", kLibrary, kByReference,
                                {{"Weapon", SlotType::Of(kWeaponSlot)}, {"Hand", SlotType::Of(kHandSlot)}});

const RecordType kOpenableWeapon(RecordType::GenericName(kOpenable, kWeapon, kLibrary), kLibrary, kByReference,
                                 {{"_progress", SlotType::Of(Primitive::Float)},
                                  {"_opened", SlotType::Of(Primitive::Bool)},
                                  {"RuntimeItem", SlotType::Of(kWeaponSlot)}});

const RecordType kOpenings("Game.Scripts.Runtime.ItemsOpening.Saving.ItemsOpeningSave+Openings", kLibrary, kByReference,
                           {{"Weapon", SlotType::Of(kOpenableWeapon)}});

// An empty id is written as an empty `SaveValue`, not as a text of length 0; `ReadSlot` turns it
// back into an empty string.
SaveValue MakeSlot(const RecordType& slotType, const std::string& id) {
    return SaveValue::MakeRecord(slotType, {id.empty() ? SaveValue() : SaveValue(id)});
}

std::string ReadSlot(const RecordType& slotType, const SaveValue& slot) {
    // A null slot has no member to read, so it is caught first and gives the same result as a slot
    // without an id.
    return slot.IsNull() ? "" : slot.Member(slotType, "ID").AsTextOrEmpty();
}

}  // namespace game::ItemRecords
