#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Corrects the animated pose each frame, after all animators and before `OnLateFrame`. The correction is taken back
/// before the next frame's animation, so it never builds up, and a weight of 0 gives the animated pose.
class PoseConstraint : public Component {
public:
    static void Describe(TypeBuilder<PoseConstraint>& type);

    /// 0..1.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Constrain() = 0;
    /// Call it before changing the pose of `object`.
    void Remember(SceneObject& object);

private:
    friend class AnimationWorld;

    struct Change {
        Ref<SceneObject> object;
        Pose before;
    };

    void Undo();

    float _weight = 1;
    std::vector<Change> _changes;
};

}  // namespace engine
