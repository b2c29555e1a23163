#pragma once

#include <vector>

#include "engine/base/math/bounds.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"
#include "game/level_play/sections/transition_path.h"

namespace game {

/// The shape of the way from one section to the next.
class TransitionImplBase {
public:
    static void Describe(TypeBuilder<TransitionImplBase>& type);
    virtual ~TransitionImplBase() = default;

    /// Metres along the path each second.
    float Speed() const { return _speed; }
    /// The player ends up facing as this does.
    Ref<SceneObject> EndPoint() const { return _endPoint; }
    void SetEndPoint(Ref<SceneObject> point) { _endPoint = point; }

    /// False for a shape that leads nowhere.
    virtual bool Valid() const = 0;
    virtual engine::Bounds Bounds() const = 0;
    /// Appends the world points that lead on from where `target` stands, and the jump's events. The shape is valid.
    virtual void FillPathData(const SceneObject& target, std::vector<Vec3>& points,
                              std::vector<PositionEventDefinition>& events) const = 0;

private:
    float _speed = 2;
    Ref<SceneObject> _endPoint;
};

}  // namespace game
