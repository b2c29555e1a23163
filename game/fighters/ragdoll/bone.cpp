/*
 * Bundles a skeleton node with its colliders, joint and body, looked up at construction, and
 * remembers the local rotation it had at that moment.
 */
#include "game/fighters/ragdoll/bone.h"

namespace game {

Bone::Bone(SceneObject& node, HumanoidBone boneType) : Bone(node, boneType, {}) {
    node.CollectComponents<Collider>(Colliders);
}

Bone::Bone(SceneObject& node, HumanoidBone boneType, std::vector<Ref<Collider>> colliders)
    : Node(node),
      BoneType(boneType),
      Colliders(std::move(colliders)),
      Joint(node.GetComponent<ConfigurableJoint>()),
      Body(node.GetComponent<Rigidbody>()),
      InitialRotation(node.LocalRotation()) {}

Bounds Bone::GetBounds() const {
    // Starts as a point at the node, so a bone without colliders yields a box of zero size there.
    Bounds bounds{Node->Position(), Vec3(0)};
    for (const Ref<Collider>& collider : Colliders) {
        if (Carries(collider)) bounds.Encapsulate(collider->WorldBounds());
    }
    return bounds;
}

// Leaves out colliders that are gone or no longer sit under the node.
bool Bone::Carries(const Ref<Collider>& collider) const {
    return collider && Node && collider->Node().IsWithin(*Node);
}

Bone Bone::WithChildColliders() const {
    // Copying keeps the original's `InitialRotation`; constructing a new bone would read the
    // current one.
    Bone bone = *this;
    bone.Colliders.clear();
    Node->CollectComponentsInChildren<Collider>(bone.Colliders);
    return bone;
}

}  // namespace game
