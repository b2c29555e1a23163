#pragma once

#include "engine/scene/path_component.h"
#include "game/level_play/sections/transitions/transition_impl_base.h"

namespace game {

/// A walk to the start of an authored path, then a jump along the whole of it.
class PathTransition final : public TransitionImplBase {
public:
    static void Describe(TypeBuilder<PathTransition>& type);

    bool Valid() const override { return static_cast<bool>(_path); }
    engine::Bounds Bounds() const override;
    void FillPathData(const SceneObject& target, std::vector<Vec3>& points,
                      std::vector<PositionEventDefinition>& events) const override;

private:
    Ref<PathComponent> _path;
};

}  // namespace game
