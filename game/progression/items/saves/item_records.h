#pragma once

#include <string>

#include "framework/saving/format/save_value.h"
#include "game/game.h"

/// The classes that the item saves' files hold. Their names are part of the file format and must never change.
namespace game::ItemRecords {

extern const RecordType kPersistentState;
extern const RecordType kWeaponSlot;
extern const RecordType kHandSlot;
extern const RecordType kEquippedItems;
extern const RecordType kOpenableWeapon;
extern const RecordType kOpenings;

/// A slot's record holds its item's id, which is null for an empty slot.
SaveValue MakeSlot(const RecordType& slotType, const std::string& id);
/// A slot that is null itself reads as an empty one.
std::string ReadSlot(const RecordType& slotType, const SaveValue& slot);

}  // namespace game::ItemRecords
