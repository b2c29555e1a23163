/*
 * Copies child by child, because each child points to its parent and a plain copy would point into
 * `other`.
 */
#include "engine/content/object_plan.h"

namespace engine {

void ObjectPlan::CopyFrom(const ObjectPlan& other) {
    own = other.own;
    _children.clear();
    for (const ObjectPlan& child : other._children) AddChild().CopyFrom(child);
}

ObjectPlan& ObjectPlan::AddChild() {
    ObjectPlan& child = _children.emplace_back();
    child._parent = this;
    return child;
}

}  // namespace engine
