#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/saving/format/save_value.h"

namespace framework {

/// The format's own list class, over bools, 32-bit integers or texts.
class SaveList {
public:
    static SaveValue Make(const SlotType& itemType, std::vector<SaveValue> items);

    /// The item type, when `value` is a list.
    static std::optional<SlotType> ItemTypeOf(const SaveValue& value);
    /// The items in use; a `CastFailure` when `value` is no sound list.
    static std::span<const SaveValue> Items(const SaveValue& value);
};

}  // namespace framework
