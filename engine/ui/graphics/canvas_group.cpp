/*
 * Decides whether an object may be interacted with by walking from it up to the root; the first
 * enabled group that is not interactable ends the walk with a no.
 */
#include "engine/ui/graphics/canvas_group.h"

namespace engine {
namespace {

const RegisterTypes<CanvasGroup> kTypes;

}  // namespace

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("blocksPointer", &CanvasGroup::_blocksPointer);
    type.Method("SetAlpha", &CanvasGroup::SetAlpha);
    type.Method("SetInteractable", &CanvasGroup::SetInteractable);
    type.Method("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    // A disabled group is passed over, but those above it still count.
    if (group && group->IsEnabled() && !group->_interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace engine
