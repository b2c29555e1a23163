#pragma once

#include <any>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/saving/format/save_value.h"

namespace framework {

/// Stands in for a value type that knows nothing of saving.
class SurrogateBase {
public:
    virtual ~SurrogateBase() = default;

    virtual const std::type_info& TargetType() const = 0;
    /// `value` holds a `TargetType`.
    virtual SaveValue GetObjectData(const std::any& value) const = 0;
    /// A new value from the record's named members.
    virtual std::any SetObjectData(const SaveValue& record) const = 0;
};

/// The surrogates in use. It starts with those for `Vec3`, `glm::ivec3` and `Quat`.
class SurrogateSelector {
public:
    SurrogateSelector();

    /// A second one for the same type is an `ArgumentFailure`.
    void Add(std::unique_ptr<SurrogateBase> surrogate);
    /// A `NotSupportedFailure` when the type has none.
    const SurrogateBase& For(const std::type_info& type) const;

private:
    const SurrogateBase* Find(const std::type_info& type) const;

    std::vector<std::unique_ptr<SurrogateBase>> _surrogates;
};

}  // namespace framework
