#include "framework/saving/format/save_lists.h"

namespace framework {
namespace {

struct ListType {
    ListType(std::string_view itemName, SlotType item, SlotType::Kind arrayKind)
        : item(item),
          record(RecordType::GenericName("System.Collections.Generic.List", itemName, ""), "",
                 RecordType::Semantics::Reference,
                 {{"_items", {arrayKind, item.primitive}},
                  {"_size", SlotType::Of(Primitive::Int32)},
                  {"_version", SlotType::Of(Primitive::Int32)}}) {}

    SlotType item;
    RecordType record;
};

const ListType kListTypes[] = {
    {"System.Boolean", SlotType::Of(Primitive::Bool), SlotType::Kind::PrimitiveArray},
    {"System.Int32", SlotType::Of(Primitive::Int32), SlotType::Kind::PrimitiveArray},
    {"System.String", SlotType::Text(), SlotType::Kind::TextArray},
};

const ListType* FindListType(const SaveValue& value) {
    for (const ListType& type : kListTypes) {
        if (value.FindRecord() && value.FindRecord()->type == &type.record) return &type;
    }
    return nullptr;
}

}  // namespace

SaveValue SaveList::Make(const SlotType& itemType, std::vector<SaveValue> items) {
    for (const ListType& type : kListTypes) {
        if (type.item != itemType) continue;
        const auto size = static_cast<int32_t>(items.size());
        return SaveValue::MakeRecord(type.record, {SaveValue::MakeArray(itemType, std::move(items)), size, size});
    }
    throw NotSupportedFailure("Only lists of bools, integers and texts can be saved");
}

std::optional<SlotType> SaveList::ItemTypeOf(const SaveValue& value) {
    const ListType* type = FindListType(value);
    return type ? std::optional(type->item) : std::nullopt;
}

std::span<const SaveValue> SaveList::Items(const SaveValue& value) {
    const ListType* type = FindListType(value);
    if (!type) throw CastFailure("Expected a list, but the saved value is {}", value.TypeText());
    // The array is as long as the list's capacity was.
    const std::span<const SaveValue> items = value.Member(type->record, "_items").AsArrayOf(type->item);
    const int32_t size = value.Member(type->record, "_size").As<int32_t>();
    if (size < 0 || static_cast<size_t>(size) > items.size())
        throw CastFailure("A saved list is longer than its items");
    return items.first(size);
}

}  // namespace framework
