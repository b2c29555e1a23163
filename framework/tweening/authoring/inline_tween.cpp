/*
 * Reads a tween from one flat map, checks it after loading, and supports deep copies and filtering
 * by the enabled flag. Keys of the map are spread over the module list, the flag and the timing
 * data.
 */
#include "framework/tweening/authoring/inline_tween.h"

namespace framework {

void InlineTween::Describe(TypeBuilder<InlineTween>& type) {
    type.Field("_enabledInSequence", &InlineTween::_enabledInSequence);
    type.Field("_baseData", &InlineTween::_baseData);
    type.Field("_tweenModules", &InlineTween::_tweenModules);
    type.Shorthand(&ReadFlat).AfterLoad(&InlineTween::CheckModules);
}

void InlineTween::ReadFlat(InlineTween& tween, const DataNode& node, ReadContext& context) {
    const TypeInfo& timing = TypeOf<BaseTweenData>();
    for (const DataNode& entry : node.AsMap()) {
        // The two reserved keys are tested first, so a timing field of either name could not be
        // reached from content.
        if (entry.key == "modules") {
            ReadInto(tween._tweenModules, entry, context);
        } else if (entry.key == "enabled") {
            ReadInto(tween._enabledInSequence, entry, context);
        } else if (const BoundField field = timing.FindField(&tween._baseData, entry.key)) {
            field.info->valueType->Read(field.value, entry, context);
        } else {
            std::vector<std::string> valid = timing.FieldNames();
            valid.insert(valid.end(), {"modules", "enabled"});
            entry.FailUnknown("field of InlineTween", entry.key, valid);
        }
    }
}

// The copy constructor dereferences each module unchecked and relies on this for loaded tweens.
void InlineTween::CheckModules() const {
    if (std::ranges::any_of(_tweenModules, [](const auto& module) { return !module; }))
        throw NullFailure("A module of the tween is none");
}

// The enabled flag is not in the initialiser list, so it takes its default, true.
InlineTween::InlineTween(const InlineTween& source) : _baseData(source._baseData) {
    for (const auto& module : source._tweenModules) _tweenModules.push_back(module->Copy());
}

// Keeps the order of the input. The pointers refer into the caller's span and last only while
// those tweens stay in place.
std::vector<const InlineTween*> InlineTween::GetEnabled(std::span<const InlineTween> tweens) {
    std::vector<const InlineTween*> enabled;
    for (const InlineTween& tween : tweens) {
        if (tween._enabledInSequence) enabled.push_back(&tween);
    }
    return enabled;
}

}  // namespace framework
