#pragma once

#include <vector>

#include "engine/base/math/path/vertex_path.h"
#include "engine/scene/component.h"

namespace engine {

/// An authored bezier path through points in its object's own space.
class PathComponent : public Component {
public:
    static void Describe(TypeBuilder<PathComponent>& type);

    void SetPoints(std::vector<Vec3> points, bool closed = false);

    /// The path where the object stands now; without points, just the object's position. Each call samples it anew.
    VertexPath Sample() const;

private:
    std::vector<Vec3> _points;
    bool _closed = false;
    float _maxAngleError = 0.3f;
    float _minVertexDistance = 0;
};

}  // namespace engine
