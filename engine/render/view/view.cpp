/*
 * Turns a lens and a pose into one world-to-clip matrix, and takes from that matrix the six planes
 * against which boxes are culled.
 */
#include "engine/render/view/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Vec2 Lens::HalfSizeAt(float depth, float aspect) const {
    const float height = orthographic ? orthographicSize : std::tan(fieldOfView * kDegreesToRadians / 2) * depth;
    return {height * aspect, height};
}

Mat4 Lens::Projection(float aspect) const {
    const Vec2 half = HalfSizeAt(nearClip, aspect);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

View::View(const Pose& viewer, const Lens& seenThrough, float aspectRatio)
    : pose(viewer),
      lens(seenThrough),
      aspect(aspectRatio),
      worldToClip(lens.Projection(aspect) * glm::inverse(ComposeMatrix(pose.position, pose.rotation, Vec3(1)))) {
    const Mat4 rows = glm::transpose(worldToClip);
    // Inside means -w <= x <= w, and likewise for y and z, so each row gives two planes that face
    // inwards. The near plane relies on z = -w there, as the _NO projections have it.
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    // Tests the corner that lies farthest along each plane's normal, so a box fails only when it
    // is wholly behind one plane.
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) >= 0;
    });
}

}  // namespace engine
