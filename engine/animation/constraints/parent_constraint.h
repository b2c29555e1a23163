#pragma once

#include "engine/animation/constraints/pose_constraint.h"

namespace engine {

/// Gives an object the weighted mean of the world poses of its sources. Source weights that sum to less than 1 leave
/// it the rest of its own pose.
class ParentConstraint : public PoseConstraint {
public:
    static void Describe(TypeBuilder<ParentConstraint>& type);

    /// The object that it moves: its own, unless content names another.
    SceneObject& Constrained() const { return _constrained ? *_constrained : Node(); }

private:
    /// In content, a bare reference stands for a source of weight 1.
    struct Source {
        static void Describe(TypeBuilder<Source>& type);

        Ref<SceneObject> object;
        float weight = 1;
    };

    void Constrain() override;

    Ref<SceneObject> _constrained;
    std::vector<Source> _sources;
};

}  // namespace engine
