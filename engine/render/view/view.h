#pragma once

#include <array>

#include "engine/base/math/bounds.h"
#include "engine/base/math/rect.h"
#include "engine/base/math/rotation.h"

namespace engine {

/// How a viewer turns what lies along its z axis into a picture.
struct Lens {
    /// Half the width and height of what is seen at that distance along z.
    Vec2 HalfSizeAt(float depth, float aspect) const;
    Mat4 Projection(float aspect) const;

    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic picture.
    float orthographicSize = 5;
    float nearClip = 0.05f;
    float farClip = 400;
};

/// A lens at a pose, with all that drawing through it needs worked out.
class View {
public:
    View(const Pose& viewer, const Lens& seenThrough, float aspectRatio);

    /// False only when nothing of the box can be in the picture.
    bool Sees(const Bounds& bounds) const;
    Vec3 Forward() const { return pose.rotation * kForward; }
    float DepthOf(const Vec3& point) const { return glm::dot(point - pose.position, Forward()); }
    /// From the point towards the viewer; of no particular length.
    Vec3 TowardsViewer(const Vec3& point) const { return lens.orthographic ? -Forward() : pose.position - point; }

    const Pose pose;
    const Lens lens;
    const float aspect;
    const Mat4 worldToClip;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
