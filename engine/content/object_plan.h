#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/base/math/rotation.h"
#include "engine/scene/layer.h"
#include "engine/types/type_info.h"

namespace engine {

/// Field values that one file gives a component.
struct FieldValues {
    const DataNode* values;
    /// How many parents above the component's object the root of that file is; its absolute paths start there.
    int rootHeight;
};

struct ComponentPlan {
    const TypeInfo* type;
    /// Read in order, so that each overrides those before it.
    std::vector<FieldValues> layers;
};

/// An object as a file describes it, with every template that it places spelled out and every override applied.
class ObjectPlan {
public:
    ObjectPlan() = default;
    ObjectPlan(const ObjectPlan&) = delete;
    ObjectPlan& operator=(const ObjectPlan&) = delete;

    /// Becomes a copy of `other`, where it stands.
    void CopyFrom(const ObjectPlan& other);
    ObjectPlan& AddChild();

    const std::string& Name() const { return own.name; }
    ObjectPlan* Parent() const { return _parent; }
    std::list<ObjectPlan>& Children() { return _children; }
    const std::list<ObjectPlan>& Children() const { return _children; }
    int Depth() const { return _parent ? _parent->Depth() + 1 : 0; }

    struct {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        bool active = true;
        Layer layer;
        std::vector<ComponentPlan> components;
    } own;

private:
    ObjectPlan* _parent = nullptr;
    std::list<ObjectPlan> _children;
};

}  // namespace engine
