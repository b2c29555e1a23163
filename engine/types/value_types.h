#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/types/leaf_values.h"
#include "engine/types/records.h"

namespace engine {

// The `ValueType` of each kind of field. `ValueTypeOf` at the end picks among them.

template <class T>
const TypeInfo& TypeOf();
template <class T>
const ValueType& ValueTypeOf();

/// Reads any storable value; for use in shorthands.
template <class T>
void ReadInto(T& value, const DataNode& node, ReadContext& context) {
    ValueTypeOf<T>().Read(&value, node, context);
}

/// Lets a value type be written against `T` instead of `void*`.
template <class T, class Self>
class TypedValue : public ValueType {
public:
    void Read(void* value, const DataNode& node, ReadContext& context) const final {
        Self::ReadTyped(*static_cast<T*>(value), node, context);
    }
    void Copy(void* to, const void* from, const CopyMap& copies) const final {
        Self::CopyTyped(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }
    void VisitRecords(void* value, const RecordVisitor& visit) const final {
        Self::VisitTyped(*static_cast<T*>(value), visit);
    }

    static void VisitTyped(T&, const RecordVisitor&) {}
};

/// A plain value (see `ReadValue`) or a described record.
template <class T>
struct StoredValue : TypedValue<T, StoredValue<T>> {
    static constexpr bool kIsLeaf = requires(T & value, const DataNode& node) { ReadValue(value, node); };
    static_assert(
        kIsLeaf || requires { &T::Describe; }, "A stored type needs a Describe or a ReadValue");

    static void ReadTyped(T& value, const DataNode& node, [[maybe_unused]] ReadContext& context) {
        if constexpr (kIsLeaf) {
            ReadValue(value, node);
        } else {
            ReadRecord(TypeOf<T>(), &value, node, context);
        }
    }
    static void CopyTyped(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
        if constexpr (kIsLeaf) {
            to = from;
        } else {
            CopyRecord(TypeOf<T>(), &to, &from, copies);
        }
    }
    static void VisitTyped([[maybe_unused]] T& value, [[maybe_unused]] const RecordVisitor& visit) {
        if constexpr (!kIsLeaf) engine::VisitRecords(TypeOf<T>(), &value, visit);
    }
};

template <class T>
inline constexpr WantedType kWanted{&TypeOf<T>, [](Object& object) { return Cast<T>(&object) != nullptr; }};

/// A path, an asset spelled out in place, or "~" for none.
template <class T>
struct StoredValue<Ref<T>> : TypedValue<Ref<T>, StoredValue<Ref<T>>> {
    static void ReadTyped(Ref<T>& value, const DataNode& node, ReadContext& context) {
        value = node.IsNull() ? nullptr : Cast<T>(&context.ResolveReference(node, kWanted<T>));
    }
    static void CopyTyped(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        Object* copy = copies.Find(from.Id());
        to = copy ? Ref<T>(Cast<T>(copy)) : from;
    }

    bool IsReference() const override { return true; }
    Object* Target(const void* value) const override {
        return dynamic_cast<Object*>(static_cast<const Ref<T>*>(value)->Get());
    }
    bool SetTarget(void* value, Object* target) const override {
        if (target && !Cast<T>(target)) return false;
        *static_cast<Ref<T>*>(value) = Cast<T>(target);
        return true;
    }
};

/// The item that a key of an override names; a failure when the list has no such item.
size_t ReadListIndex(const DataNode& entry, size_t size);

/// A list replaces the present one. A map changes it instead: {2: item} reads over an item and {+: [items]} appends.
template <class T>
struct StoredValue<std::vector<T>> : TypedValue<std::vector<T>, StoredValue<std::vector<T>>> {
    static void ReadTyped(std::vector<T>& list, const DataNode& node, ReadContext& context) {
        if (!node.IsMap()) {
            list.clear();
            return Append(list, node, context);
        }
        for (const DataNode& entry : node.items) {
            if (entry.key == "+") {
                Append(list, entry, context);
            } else {
                const size_t index = ReadListIndex(entry, list.size());
                WithItem(list, index, [&](T& item) { ReadInto(item, entry, context); });
            }
        }
    }
    static void CopyTyped(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) ValueTypeOf<T>().Copy(&to[i], &from[i], copies);
        }
    }
    static void VisitTyped([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] const RecordVisitor& visit) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& item : list) ValueTypeOf<T>().VisitRecords(&item, visit);
        }
    }

private:
    static void Append(std::vector<T>& list, const DataNode& node, ReadContext& context) {
        for (const DataNode& itemNode : node.AsList()) {
            list.emplace_back();
            WithItem(list, list.size() - 1, [&](T& item) { ReadInto(item, itemNode, context); });
        }
    }

    /// A list of bools has no addressable items.
    template <class Action>
    static void WithItem(std::vector<T>& list, size_t index, const Action& action) {
        if constexpr (std::is_same_v<T, bool>) {
            bool item = list[index];
            action(item);
            list[index] = item;
        } else {
            action(list[index]);
        }
    }
};

/// A map whose keys are plain values. Reading adds to the present entries.
template <class Key, class T, class Less>
struct StoredValue<std::map<Key, T, Less>> : TypedValue<std::map<Key, T, Less>, StoredValue<std::map<Key, T, Less>>> {
    using Map = std::map<Key, T, Less>;

    static void ReadTyped(Map& map, const DataNode& node, ReadContext& context) {
        for (const DataNode& entry : node.AsMap())
            ReadInto(map[ReadAs<Key>(entry.ScalarHere(entry.key))], entry, context);
    }
    static void CopyTyped(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) ValueTypeOf<T>().Copy(&to[key], &value, copies);
    }
    static void VisitTyped(Map& map, const RecordVisitor& visit) {
        for (auto& entry : map) ValueTypeOf<T>().VisitRecords(&entry.second, visit);
    }
};

/// The value, or "~" for none.
template <class T>
struct StoredValue<std::optional<T>> : TypedValue<std::optional<T>, StoredValue<std::optional<T>>> {
    static void ReadTyped(std::optional<T>& value, const DataNode& node, ReadContext& context) {
        if (node.IsNull()) return value.reset();
        ReadInto(value ? *value : value.emplace(), node, context);
    }
    static void CopyTyped(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        ValueTypeOf<T>().Copy(&to.emplace(), &*from, copies);
    }
    static void VisitTyped(std::optional<T>& value, const RecordVisitor& visit) {
        if (value) ValueTypeOf<T>().VisitRecords(&*value, visit);
    }
};

/// The registered description of a polymorphic record's exact type; a failure when it was not registered.
const TypeInfo& ExactTypeOf(const std::type_info& id, const TypeInfo& base);

/// A polymorphic record: {type: Kind, fields...}, the bare name of a kind, or "~". Without "type" the fields are read
/// over the present record. The kinds must be registered.
template <class T>
struct StoredValue<std::unique_ptr<T>> : TypedValue<std::unique_ptr<T>, StoredValue<std::unique_ptr<T>>> {
    static void ReadTyped(std::unique_ptr<T>& record, const DataNode& node, ReadContext& context) {
        if (node.IsNull()) return record.reset();
        if (node.IsScalar()) return record.reset(Create(TypeRegistry::RequireCreatable(node.text, TypeOf<T>(), node)));
        if (!record || node.Find("type")) record.reset(Create(ChooseType(TypeOf<T>(), node)));
        ReadTypedRecord(Exact(*record), dynamic_cast<void*>(record.get()), node, context);
    }
    static void CopyTyped(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        const TypeInfo& type = Exact(*from);
        to.reset(Create(type));
        CopyRecord(type, dynamic_cast<void*>(to.get()), dynamic_cast<const void*>(from.get()), copies);
    }
    static void VisitTyped(std::unique_ptr<T>& record, const RecordVisitor& visit) {
        if (record) engine::VisitRecords(Exact(*record), dynamic_cast<void*>(record.get()), visit);
    }

private:
    static const TypeInfo& Exact(const T& record) { return ExactTypeOf(typeid(record), TypeOf<T>()); }
    static T* Create(const TypeInfo& type) { return static_cast<T*>(type.Upcast(type.create(), TypeOf<T>())); }
};

template <class T>
const ValueType& ValueTypeOf() {
    static const StoredValue<T> valueType;
    return valueType;
}

}  // namespace engine
