#include "framework/saving/format/surrogates.h"

#include "engine/base/math/rotation.h"
#include "engine/base/type_name.h"

namespace framework {
namespace {

RecordType AxesRecord(std::string name, Primitive primitive, std::string_view axes) {
    std::vector<RecordType::Member> members;
    for (const char axis : axes) members.push_back({std::string(1, axis), SlotType::Of(primitive)});
    return {std::move(name), "engine", RecordType::Semantics::Value, std::move(members)};
}

const RecordType kVector3 = AxesRecord("engine.Vec3", Primitive::Float, "xyz");
const RecordType kVector3Int = AxesRecord("engine.Vec3i", Primitive::Int32, "xyz");
const RecordType kQuaternion = AxesRecord("engine.Quat", Primitive::Float, "xyzw");

/// For a value whose components, by index, are the record's members.
template <class T, const RecordType& Record>
class AxesSurrogate final : public SurrogateBase {
public:
    const std::type_info& TargetType() const override { return typeid(T); }

    SaveValue GetObjectData(const std::any& value) const override {
        std::vector<std::optional<SaveValue>> members;
        members.reserve(T::length());
        for (int axis = 0; axis < T::length(); ++axis) members.emplace_back(std::any_cast<const T&>(value)[axis]);
        return SaveValue::MakeRecord(Record, std::move(members));
    }

    std::any SetObjectData(const SaveValue& record) const override {
        T value;
        for (int axis = 0; axis < T::length(); ++axis) {
            value[axis] = record.Member(Record, Record.members[axis].name).template As<typename T::value_type>();
        }
        return value;
    }
};

using Vector3Surrogate = AxesSurrogate<Vec3, kVector3>;
using Vector3IntSurrogate = AxesSurrogate<glm::ivec3, kVector3Int>;
using QuaternionSurrogate = AxesSurrogate<Quat, kQuaternion>;

}  // namespace

SurrogateSelector::SurrogateSelector() {
    Add(std::make_unique<Vector3Surrogate>());
    Add(std::make_unique<Vector3IntSurrogate>());
    Add(std::make_unique<QuaternionSurrogate>());
}

const SurrogateBase* SurrogateSelector::Find(const std::type_info& type) const {
    for (const auto& surrogate : _surrogates) {
        if (surrogate->TargetType() == type) return surrogate.get();
    }
    return nullptr;
}

void SurrogateSelector::Add(std::unique_ptr<SurrogateBase> surrogate) {
    if (Find(surrogate->TargetType()))
        throw ArgumentFailure("{} has a surrogate already", TypeName(surrogate->TargetType()));
    _surrogates.push_back(std::move(surrogate));
}

const SurrogateBase& SurrogateSelector::For(const std::type_info& type) const {
    if (const SurrogateBase* surrogate = Find(type)) return *surrogate;
    throw NotSupportedFailure("{} cannot be saved: it has no surrogate", TypeName(type));
}

}  // namespace framework
