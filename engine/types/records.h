#pragma once

#include "engine/types/value_type.h"

namespace engine {

// The operations on any described instance: a component, an asset or a plain record.

/// Reads the fields that `node` names, or the type's shorthand.
void ReadRecord(const TypeInfo& type, void* instance, const DataNode& node, ReadContext& context);
/// As `ReadRecord`, for a map whose "type" entry has already chosen the type.
void ReadTypedRecord(const TypeInfo& type, void* instance, const DataNode& node, ReadContext& context);
/// The type that the "type" entry of `node` names; `base` itself when there is no such entry and it is concrete.
const TypeInfo& ChooseType(const TypeInfo& base, const DataNode& node);

/// Copies the stored fields, and nothing else.
void CopyRecord(const TypeInfo& type, void* to, const void* from, const CopyMap& copies);

/// Visits every record inside the instance's fields, and then the instance itself.
void VisitRecords(const TypeInfo& type, void* instance, const RecordVisitor& visit);
/// Runs the `AfterLoad` functions of those records and of the instance.
void NotifyLoaded(const TypeInfo& type, void* instance);

}  // namespace engine
