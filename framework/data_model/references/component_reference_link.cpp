/*
 * Publishes a component into a model's property whenever the link is enabled, or on a call of the
 * registered `SetReference` when `_autoReference` is off. A target that content leaves out is
 * chosen after loading.
 */
#include "framework/data_model/references/component_reference_link.h"

#include "engine/scene/scene_object.h"

namespace framework {
namespace {

const RegisterTypes<ComponentReferenceLink> kTypes;

}  // namespace

void ComponentReferenceLink::Describe(TypeBuilder<ComponentReferenceLink>& type) {
    type.Field("_target", &ComponentReferenceLink::_target);
    type.Field("_source", &ComponentReferenceLink::_source);
    type.Field("_autoReference", &ComponentReferenceLink::_autoReference);
    type.Method("SetReference", &ComponentReferenceLink::SetReference);
    type.AfterLoad(&ComponentReferenceLink::FillEmptyTarget);
}

void ComponentReferenceLink::OnEnable() {
    if (_autoReference) SetReference();
}

void ComponentReferenceLink::FillEmptyTarget() {
    for (Component& component : Node().Components()) {
        // Testing `_target` on each pass keeps one given by content, and otherwise the first
        // match: link, image, button yields the image.
        if (!_target && &component != this) _target = component;
    }
    // Alone on its object, the link stands for that object.
    if (!_target) _target = this;
}

}  // namespace framework
