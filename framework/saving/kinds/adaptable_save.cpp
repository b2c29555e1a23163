#include "framework/saving/kinds/adaptable_save.h"

#include <algorithm>
#include <set>

namespace framework {
namespace {

const RecordType kEntry("vellumark.Saving.Runtime.AdaptableSave+Entry", "vellumark.Saving.Runtime",
                        RecordType::Semantics::Value, {{"key", SlotType::Text()}, {"value", SlotType::Object()}});

[[noreturn]] void ThrowRepeated(std::string_view key) {
    throw ArgumentFailure("The key '{}' occurs twice in one save", key.substr(0, 100));
}

}  // namespace

SaveValue SaveEntries::ToSave() const {
    std::vector<SaveValue> records;
    for (const auto& [key, value] : _entries) records.push_back(SaveValue::MakeRecord(kEntry, {key, value}));
    return SaveValue::MakeArray(SlotType::Of(kEntry), std::move(records));
}

SaveEntries SaveEntries::FromSave(const SaveValue& entries) {
    return FromRecords(entries, kEntry);
}

SaveEntries SaveEntries::FromRecords(const SaveValue& records, const RecordType& type) {
    SaveEntries result;
    // Not through `Add`, whose search would make a huge file take minutes.
    std::set<std::string_view> keys;
    for (const SaveValue& entry : records.AsArrayOf(SlotType::Of(type))) {
        const auto& key = entry.Member(type, type.members[0].name).As<std::string>();
        if (!keys.insert(key).second) ThrowRepeated(key);
        result._entries.push_back({key, entry.Member(type, type.members[1].name)});
    }
    return result;
}

void SaveEntries::Add(std::string key, SaveValue value) {
    if (Find(key)) ThrowRepeated(key);
    _entries.push_back({std::move(key), std::move(value)});
}

void SaveEntries::Set(std::string_view key, SaveValue value) {
    const auto found = std::ranges::find(_entries, key, &SaveEntry::key);
    if (found == _entries.end()) return _entries.push_back({std::string(key), std::move(value)});
    found->value = std::move(value);
}

const SaveValue* SaveEntries::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &SaveEntry::key);
    return found != _entries.end() ? &found->value : nullptr;
}

bool SaveEntries::Remove(std::string_view key) {
    return std::erase_if(_entries, [key](const SaveEntry& entry) { return entry.key == key; }) > 0;
}

}  // namespace framework
