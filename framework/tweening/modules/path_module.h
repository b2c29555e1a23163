#pragma once

#include "framework/core/paths/path.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Carries an object along a path in world space, and can turn it to face the way it goes. The moved object is not part
/// of the configuration that is copied: a runner gives it.
class PathModule final : public TweenModule<PathModule> {
public:
    static void Describe(TypeBuilder<PathModule>& type);

    static PooledModule<PathModule> Get(Path& path, bool alignToDirection, SceneObject* target = nullptr);

    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(PathModule& to) const override;

private:
    void Activate() override;

    bool _alignToDirection = false;
    Ref<SceneObject> _target;
    Ref<Path> _path;
};

}  // namespace framework
