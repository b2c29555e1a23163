/*
 * Places a target at the world-space point that a path gives for the tween's progress, capturing
 * no start value, so an update does not build on the one before it.
 */
#include "framework/tweening/modules/path_module.h"

namespace framework {
namespace {

const RegisterTypes<PathModule> kTypes;

}  // namespace

void PathModule::Describe(TypeBuilder<PathModule>& type) {
    using Bind = BindBlackboardFieldAttribute;
    type.Base<ITweenModule>();
    type.Field("_alignToDirection", &PathModule::_alignToDirection);
    type.Field("_target", &PathModule::_target).Attribute(Bind{"transformTarget"});
    type.Field("_path", &PathModule::_path).Attribute(Bind{"path"});
}

void PathModule::CopyValuesTo(PathModule& to) const {
    to._alignToDirection = _alignToDirection;
    to._path = _path;
}

PooledModule<PathModule> PathModule::Get(Path& path, bool alignToDirection, SceneObject* target) {
    auto module = GetInstance();
    module->_path = path;
    module->_alignToDirection = alignToDirection;
    module->_target = target;
    return module;
}

// Nothing needs capturing, but the base declares this pure virtual.
void PathModule::Activate() {}

void PathModule::OnUpdate(float tweenProgress) {
    // Progress is used as a normalised distance, so 0.25 asks for the point a quarter of the way
    // along, whatever the path's length.
    const PointData point =
        _path->GetPointAtDistance(tweenProgress, /*useNormalizedDistance=*/true, /*useGlobal=*/true);
    _target->SetPosition(point.Position());
    if (_alignToDirection) _target->SetRotation(LookRotation(point.Direction()));
}

}  // namespace framework
