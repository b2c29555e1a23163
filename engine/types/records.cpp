/*
 * Reads, copies and visits described instances by walking their `TypeInfo`. Reading matches each
 * map entry to a field and hands it to that field's value type, unless a shorthand applies.
 * Whenever the walk steps to a base, the instance pointer goes through that base's `upcast`, since
 * the base's fields and functions expect its own address.
 */
#include "engine/types/records.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kTypeKey = "type";

void ReadField(const TypeInfo& type, void* instance, const DataNode& entry, ReadContext& context) {
    const BoundField field = type.FindField(instance, entry.key);
    if (!field) entry.FailUnknown("field of " + type.name, entry.key, type.FieldNames());
    field.info->valueType->Read(field.value, entry, context);
}

/// Uses the nearest shorthand up the bases; false when there is none.
bool ReadShorthand(const TypeInfo& type, void* instance, const DataNode& node, ReadContext& context) {
    // A type's own shorthand hides those of its bases; among the bases, the first one found in the
    // order they were added wins.
    if (type.shorthand) {
        type.shorthand(instance, node, context);
        return true;
    }
    return std::ranges::any_of(type.bases, [&](const TypeInfo::Base& base) {
        return ReadShorthand(*base.type, base.upcast(instance), node, context);
    });
}

// One known field is enough to make a map a record, so a misspelt entry beside it is reported
// instead of reaching the shorthand. An empty map counts as well and changes nothing. The null
// instance is enough, as only the names matter.
bool NamesFields(const TypeInfo& type, const DataNode& node) {
    const auto isField = [&](const DataNode& entry) { return bool(type.FindField(nullptr, entry.key)); };
    return node.IsMap() && (node.items.empty() || std::ranges::any_of(node.items, isField));
}

void RunAfterLoad(const TypeInfo& type, void* instance) {
    // Bases run first, so a derived type's function can rely on what theirs have set up.
    for (const TypeInfo::Base& base : type.bases) RunAfterLoad(*base.type, base.upcast(instance));
    if (type.afterLoad) type.afterLoad(instance);
}

}  // namespace

void ReadRecord(const TypeInfo& type, void* instance, const DataNode& node, ReadContext& context) {
    if (!NamesFields(type, node) && ReadShorthand(type, instance, node, context)) return;
    for (const DataNode& entry : node.AsMap()) ReadField(type, instance, entry, context);
}

void ReadTypedRecord(const TypeInfo& type, void* instance, const DataNode& node, ReadContext& context) {
    for (const DataNode& entry : node.AsMap()) {
        // "type" is no field of the record; `ReadField` would look it up and report it as unknown.
        if (entry.key != kTypeKey) ReadField(type, instance, entry, context);
    }
}

const TypeInfo& ChooseType(const TypeInfo& base, const DataNode& node) {
    if (const DataNode* named = node.Find(kTypeKey))
        return TypeRegistry::RequireCreatable(named->AsText(), base, *named);
    // Without a "type" entry the base itself is the choice, which works only if it can be created.
    if (!base.create) node.Fail(fmt::format("a 'type' must say which kind of {} this is", base.name));
    return base;
}

void CopyRecord(const TypeInfo& type, void* to, const void* from, const CopyMap& copies) {
    // `upcast` and `In` take a mutable pointer, so the const is dropped to find the source
    // addresses.
    void* source = const_cast<void*>(from);
    for (const TypeInfo::Base& base : type.bases) CopyRecord(*base.type, base.upcast(to), base.upcast(source), copies);
    for (const FieldInfo& field : type.fields) field.valueType->Copy(field.In(to), field.In(source), copies);
}

void VisitRecords(const TypeInfo& type, void* instance, const RecordVisitor& visit) {
    // Inner records come before the instance, so `NotifyLoaded` has finished them by the time the
    // instance's own function runs.
    type.ForEachField(instance,
                      [&](const BoundField& field) { field.info->valueType->VisitRecords(field.value, visit); });
    visit(type, instance);
}

void NotifyLoaded(const TypeInfo& type, void* instance) {
    VisitRecords(type, instance, &RunAfterLoad);
}

}  // namespace engine
