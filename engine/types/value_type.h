#pragma once

#include <vector>

#include "engine/types/data_node.h"
#include "engine/types/object.h"

namespace engine {

/// What a reference field can hold.
struct WantedType {
    const TypeInfo& (*type)();
    bool (*accepts)(Object&);
};

/// Turns the references of a content file into objects.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// The object that `node` names or spells out; a `ContentFailure` when there is none of the wanted type.
    virtual Object& ResolveReference(const DataNode& node, const WantedType& wanted) = 0;
};

/// Which copy stands for which original during one deep copy. References to anything else stay as they are.
class CopyMap {
public:
    void Add(const Object& original, Object& copy);
    /// Call it once all pairs are added.
    void Seal();
    Object* Find(Identity original) const;

private:
    struct Pair {
        Identity original;
        Object* copy;
    };

    std::vector<Pair> _pairs;
};

/// Called with each described record inside a value, inner records before those that hold them.
using RecordVisitor = std::function<void(const TypeInfo& type, void* instance)>;

/// How the values of one C++ type are read and copied. `ValueTypeOf<T>()` gives the one for `T`.
class ValueType {
public:
    virtual ~ValueType() = default;

    /// Reads over the present value: the parts of a record that `node` does not mention stay.
    virtual void Read(void* value, const DataNode& node, ReadContext& context) const = 0;
    virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
    virtual void VisitRecords(void* /*value*/, const RecordVisitor& /*visit*/) const {}

    /// For references only: the target, and setting it (false when `target` is of the wrong type).
    virtual bool IsReference() const { return false; }
    virtual Object* Target(const void* /*value*/) const { return nullptr; }
    virtual bool SetTarget(void* /*value*/, Object* /*target*/) const { return false; }
};

/// Copies one field's value into another. Their types must be the same, or both references with a target that fits;
/// otherwise it is a `CastFailure`.
void AssignField(const BoundField& to, const BoundField& from);

}  // namespace engine
