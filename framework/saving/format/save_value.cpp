#include "framework/saving/format/save_value.h"

#include <algorithm>

namespace framework {

SaveValue SaveValue::MakeRecord(const RecordType& type, std::vector<std::optional<SaveValue>> members) {
    if (members.size() != type.members.size())
        throw ArgumentFailure("{} has {} members", type.name, type.members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i] || members[i]->Fits(type.members[i].type)) continue;
        throw CastFailure("The member {} of {} cannot hold {}", type.members[i].name, type.name,
                          members[i]->TypeText());
    }
    return std::make_shared<const Record>(Record{&type, std::move(members)});
}

SaveValue SaveValue::MakeArray(SlotType itemType, std::vector<SaveValue> items) {
    for (const SaveValue& item : items) {
        if (!item.Fits(itemType))
            throw CastFailure("An array holds {}, which is not of its item type", item.TypeText());
    }
    return std::make_shared<const Array>(Array{itemType, std::move(items)});
}

const SaveValue::Record* SaveValue::FindRecord() const {
    const auto* record = std::get_if<std::shared_ptr<const Record>>(&_content);
    return record ? record->get() : nullptr;
}

const SaveValue::Array* SaveValue::FindArray() const {
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&_content);
    return array ? array->get() : nullptr;
}

std::optional<Primitive> SaveValue::PrimitiveKind() const {
    if (std::holds_alternative<bool>(_content)) return Primitive::Bool;
    if (std::holds_alternative<int32_t>(_content)) return Primitive::Int32;
    if (std::holds_alternative<int64_t>(_content)) return Primitive::Int64;
    if (std::holds_alternative<float>(_content)) return Primitive::Float;
    if (std::holds_alternative<double>(_content)) return Primitive::Double;
    return std::nullopt;
}

bool SaveValue::Fits(const SlotType& slot) const {
    const auto isArrayOf = [this](const SlotType& item) { return FindArray() && FindArray()->itemType == item; };
    switch (slot.kind) {
        case SlotType::Kind::Primitive: return PrimitiveKind() == slot.primitive;
        case SlotType::Kind::Text: return IsNull() || std::holds_alternative<std::string>(_content);
        case SlotType::Kind::Object: return true;
        case SlotType::Kind::PrimitiveArray: return IsNull() || isArrayOf(SlotType::Of(slot.primitive));
        case SlotType::Kind::TextArray: return IsNull() || isArrayOf(SlotType::Text());
        case SlotType::Kind::Record:
            if (IsNull()) return slot.record->semantics == RecordType::Semantics::Reference;
            return FindRecord() && FindRecord()->type == slot.record;
    }
    return false;
}

std::span<const SaveValue> SaveValue::AsArrayOf(const SlotType& itemType) const {
    if (!FindArray() || FindArray()->itemType != itemType) {
        ThrowUnexpected(itemType.record ? "an array of " + itemType.record->name : "an array of another kind");
    }
    return FindArray()->items;
}

const SaveValue* SaveValue::FindMember(const RecordType& type, std::string_view name) const {
    if (!FindRecord() || FindRecord()->type != &type) ThrowUnexpected(type.name);
    const auto member = std::ranges::find(type.members, name, &RecordType::Member::name);
    if (member == type.members.end()) throw ArgumentFailure("{} declares no member {}", type.name, name);
    const std::optional<SaveValue>& value = FindRecord()->members[member - type.members.begin()];
    return value ? &*value : nullptr;
}

const SaveValue& SaveValue::Member(const RecordType& type, std::string_view name) const {
    if (const SaveValue* value = FindMember(type, name)) return *value;
    throw CastFailure("A record of {} lacks its member {}", type.name, name);
}

std::string SaveValue::TypeText() const {
    constexpr const char* kNames[] = {"null", "bool", "int32", "int64", "float32", "float64", "string", "", "an array"};
    return FindRecord() ? FindRecord()->type->name : kNames[_content.index()];
}

void SaveValue::ThrowUnexpected(std::string_view expected) const {
    throw CastFailure("Expected {}, but the saved value is {}", expected, TypeText());
}

}  // namespace framework
