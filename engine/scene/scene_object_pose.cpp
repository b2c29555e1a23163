/*
 * Computes world poses only when they are read. The setters write local values and mark the object
 * and everything below it stale; the next read recomputes the pose, refreshing the parents first.
 * World-space setters convert through the parent and end in the local ones.
 */
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Vec3 DivideOrZero(const Vec3& v, const Vec3& by) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

}  // namespace

void SceneObject::RecomputePose() const {
    _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        // The parent's rotation can be read directly, because `LocalToWorld` has just refreshed
        // it.
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _poseStale = false;
    ++_poseVersion;
}

void SceneObject::MarkPoseStale() {
    // Everything below a stale object is stale already, since refreshing a child refreshes its
    // parents too. That lets the walk stop here.
    if (_poseStale) return;
    _poseStale = true;
    for (SceneObject* child : _children) child->MarkPoseStale();
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkPoseStale();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkPoseStale();
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
    _localPosition = position;
    SetLocalRotation(rotation);
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::WorldScale() const {
    if (!_parent) return _localScale;
    const Mat3 scaled(LocalToWorld());
    const Mat3 axes = glm::mat3_cast(_worldRotation);
    // Projecting onto the rotated axes keeps the sign: below an unscaled parent, a local scale of
    // -2 reads as -2, where a column's length would give 2.
    return {glm::dot(scaled[0], axes[0]), glm::dot(scaled[1], axes[1]), glm::dot(scaled[2], axes[2])};
}

Vec3 SceneObject::VectorToLocal(const Vec3& vector) const {
    const Mat3 axes(LocalToWorld());
    // Solves for the local vector by Cramer's rule. With axes (2,0,0), (0,1,0) and (0,0,1) the
    // volume is 2, and the vector (4,0,0) gives 4 / 2 = 2 along x.
    const Vec3 yz = glm::cross(axes[1], axes[2]);
    const float volume = glm::dot(axes[0], yz);
    // A scale of zero leaves no volume to divide by, so rotation and scale are undone separately,
    // and the flat axis gives zero.
    if (std::abs(volume) < 1e-24f) return DivideOrZero(DirectionToLocal(vector), WorldScale());
    return Vec3(glm::dot(vector, yz), glm::dot(vector, glm::cross(axes[2], axes[0])),
                glm::dot(vector, glm::cross(axes[0], axes[1]))) /
           volume;
}

void SceneObject::LinkKeepingWorldPose(SceneObject* parent, Scene* scene) {
    // Pose and scale must be read before `Link`, which changes the parent that they derive from.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = WorldScale();
    Link(parent, scene);
    SetPose(pose.position, pose.rotation);

    // Below a parent of scale zero no local scale gives the old size, so the old number is the best there is.
    SetLocalScale(Vec3(1));
    // With a local scale of 1, this is what the parent alone contributes along the object's final
    // axes. An old world scale of 6 below an inherited 2 becomes a local 3.
    const Vec3 inherited = WorldScale();
    const bool recoverable = inherited.x != 0 && inherited.y != 0 && inherited.z != 0;
    SetLocalScale(recoverable ? DivideOrZero(scale, inherited) : scale);
}

}  // namespace engine
