/*
 * Keeps the running bodies, colliders and joints beside the simulation that they are registered
 * with, and the gravity and layer rules that apply to them. The lists hold plain pointers, so
 * whatever is added must be removed before it is destroyed. A change of hierarchy only clears a
 * flag; the depth order is rebuilt when poses are next shown.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/joints/joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/world/body_link.h"
#include "engine/physics/world/collider_link.h"

namespace engine {

/// The run's running bodies, colliders and joints, and the work that ties their simulation to the frame.
/// For the sources of `engine/physics` only.
class PhysicsWorld : public Trackable {
public:
    PhysicsWorld();
    static PhysicsWorld& Current();

    void Add(BodyLink& body);
    void Remove(BodyLink& body);
    void Add(ColliderLink& collider);
    void Remove(ColliderLink& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void NoteHierarchyChanged() { _isSortedByDepth = false; }
    // Counts up first, so the first serial is 1.
    uint32_t NextSerial() { return ++_lastSerial; }

    /// In the order of their creation.
    std::span<BodyLink* const> Bodies() const { return _bodies; }
    std::span<ColliderLink* const> Colliders() const { return _colliders; }
    simulation::Body& Ground() { return _simulation.Ground(); }

    const Vec3& Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity);
    // The complement of the ignored layers: with only bit 3 ignored, all other bits are set.
    LayerMask LayersMetBy(Layer layer) const { return {~_ignoredLayers[layer.index].bits}; }
    void IgnoreLayers(Layer layer, LayerMask others, bool ignore);

private:
    void ShowTruePoses();
    void Step();
    void ShowBlendedPoses();

    void ReadPlacedObjects();
    void ShowPoses(float blend);
    void SortByDepth();
    void BreakOverloadedJoints();

    simulation::Simulation _simulation;
    std::vector<BodyLink*> _bodies;
    // The same bodies as `_bodies`, but out of date while `_isSortedByDepth` is false.
    std::vector<BodyLink*> _bodiesByDepth;
    std::vector<ColliderLink*> _colliders;
    std::vector<Joint*> _joints;
    // Used only within BreakOverloadedJoints; a member so that its storage is reused.
    std::vector<Joint*> _overloaded;
    Vec3 _gravity = PhysicsSettings::kDefaultGravity;
    std::array<LayerMask, Layer::kCount> _ignoredLayers;
    uint32_t _lastSerial = 0;
    bool _isSortedByDepth = true;
    // Set while objects may stand at blended poses, which ShowTruePoses then has to undo.
    bool _showsBlendedPoses = false;
};

}  // namespace engine
