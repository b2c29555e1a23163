#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math/gradient.h"
#include "framework/tweening/modules/placement.h"
#include "framework/tweening/modules/tween_module.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace framework {

class Path;

/// What a runner's modules act on, so that one stored tween can serve many objects. A module field that carries a
/// `BindBlackboardFieldAttribute` is always overwritten from here.
struct Blackboard {
    /// One binding of a module type.
    struct BlackboardUsage {
        const BindBlackboardFieldAttribute* attribute;
        const FieldInfo* blackboardField;
        const FieldInfo* targetField;
        int blackboardFieldIndex;
    };

    static void Describe(TypeBuilder<Blackboard>& type);

    /// A start-up hook, which saves the first runner the work of listing the fields.
    static void CacheFields();
    static std::span<const FieldInfo> GetBlackboardFields();
    /// A binding to a name that is no field here is logged and left out.
    static std::vector<BlackboardUsage> GetUsages(const TypeInfo& moduleType);
    static std::vector<BlackboardUsage> GetUsages(std::span<const TypeInfo* const> moduleTypes);

    /// Copies this blackboard's values into the bound fields. `usages` are those of the module's type.
    void Fill(ITweenModule& module, std::span<const BlackboardUsage> usages) const;

    Ref<Object> anyObject1;
    Ref<Object> anyObject2;
    Ref<Object> anyObject3;
    Ref<Object> anyObject4;
    Ref<SceneObject> link;
    Ref<SceneObject> transformTarget;
    Ref<Rigidbody> rigidbodyTarget;
    Ref<Graphic> graphicTarget;
    Ref<CanvasGroup> canvasGroupTarget;
    Ref<Renderer> rendererTarget;
    Ref<Path> path;
    int materialIndex = 0;
    std::string propertyPath = "_Color";
    SpaceMode space = SpaceMode::Local;
    Vec3 scale{1};
    float alpha = 1;
    Vec3 position;
    Color color = kWhite;
    Gradient gradient;
    bool useSlerp = false;
    Vec3 eulerAngles;
    Ref<SceneObject> positionSource;
    Ref<SceneObject> rotationSource;
};

}  // namespace framework
