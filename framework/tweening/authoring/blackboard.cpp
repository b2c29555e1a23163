/*
 * Copies shared tween targets and values into modules by reflection. GetUsages matches a module
 * type's attributed fields to blackboard fields by name, and Fill later applies those matches to a
 * module instance. The split lets the matching be done once per type and reused for many fills.
 */
#include "framework/tweening/authoring/blackboard.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/startup_hook.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/core/paths/path.h"

namespace framework {
namespace {

const StartupHook kCacheFields{LoadPhase::AfterCodeLoad, &Blackboard::CacheFields};

}  // namespace

void Blackboard::Describe(TypeBuilder<Blackboard>& type) {
    type.Field("anyObject1", &Blackboard::anyObject1);
    type.Field("anyObject2", &Blackboard::anyObject2);
    type.Field("anyObject3", &Blackboard::anyObject3);
    type.Field("anyObject4", &Blackboard::anyObject4);
    type.Field("link", &Blackboard::link);
    type.Field("transformTarget", &Blackboard::transformTarget);
    type.Field("rigidbodyTarget", &Blackboard::rigidbodyTarget);
    type.Field("graphicTarget", &Blackboard::graphicTarget);
    type.Field("canvasGroupTarget", &Blackboard::canvasGroupTarget);
    type.Field("rendererTarget", &Blackboard::rendererTarget);
    type.Field("path", &Blackboard::path);
    type.Field("materialIndex", &Blackboard::materialIndex);
    type.Field("propertyPath", &Blackboard::propertyPath);
    type.Field("space", &Blackboard::space);
    type.Field("scale", &Blackboard::scale);
    type.Field("alpha", &Blackboard::alpha);
    type.Field("position", &Blackboard::position);
    type.Field("color", &Blackboard::color);
    type.Field("gradient", &Blackboard::gradient);
    type.Field("useSlerp", &Blackboard::useSlerp);
    type.Field("eulerAngles", &Blackboard::eulerAngles);
    type.Field("positionSource", &Blackboard::positionSource);
    type.Field("rotationSource", &Blackboard::rotationSource);
}

void Blackboard::CacheFields() {
    // Called for its effect alone: asking for the type description is what gets the field list
    // built ahead of use.
    TypeOf<Blackboard>();
}

std::span<const FieldInfo> Blackboard::GetBlackboardFields() {
    return TypeOf<Blackboard>().fields;
}

std::vector<Blackboard::BlackboardUsage> Blackboard::GetUsages(const TypeInfo& moduleType) {
    const std::span<const FieldInfo> fields = GetBlackboardFields();
    std::vector<BlackboardUsage> usages;
    // Walks the type without an instance, so only the field's info may be used in the lambda, not
    // its value.
    moduleType.ForEachField(nullptr, [&](const BoundField& target) {
        const auto* attribute = target.info->FindAttribute<BindBlackboardFieldAttribute>();
        if (!attribute) return;
        const auto found = std::ranges::find(fields, attribute->FieldPath, &FieldInfo::name);
        if (found == fields.end()) {
            // Leaves only the lambda, so the walk goes on to the module's remaining fields.
            return Log::Error("Field {0} in type {1} refrencing non-existing blackboard field \"{2}\"",
                              target.info->name, moduleType.name, attribute->FieldPath);
        }
        // The index counts from zero within GetBlackboardFields(): a match on the fifth entry
        // stores 4. The field pointers refer into the type descriptions and own nothing.
        usages.push_back({attribute, &*found, target.info, static_cast<int>(found - fields.begin())});
    });
    return usages;
}

// Joins the lists in the order of the types. An entry does not record its module type, so the
// joined list cannot be split again for Fill.
std::vector<Blackboard::BlackboardUsage> Blackboard::GetUsages(std::span<const TypeInfo* const> moduleTypes) {
    std::vector<BlackboardUsage> usages;
    for (const TypeInfo* type : moduleTypes) std::ranges::copy(GetUsages(*type), std::back_inserter(usages));
    return usages;
}

void Blackboard::Fill(ITweenModule& module, std::span<const BlackboardUsage> usages) const {
    // Casting to void* yields the address of the complete object, which can differ from that of
    // its ITweenModule base. Field lookup needs the former.
    void* instance = dynamic_cast<void*>(&module);
    for (const BlackboardUsage& usage : usages) {
        // The const_cast only satisfies the accessor's mutable parameter; the blackboard is the
        // source of the assignment.
        const BoundField source{usage.blackboardField, usage.blackboardField->In(const_cast<Blackboard*>(this))};
        AssignField(module.Type().FindField(instance, usage.targetField->name), source);
    }
}

}  // namespace framework
