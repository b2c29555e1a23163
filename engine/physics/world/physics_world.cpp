/*
 * Ties the simulation to three frame stages: one puts the exact poses back on the objects, one
 * steps, and one shows poses blended across the last step. Within a step, bodies are synced before
 * colliders and joints, then the simulation runs, and only after that are objects moved, listeners
 * told and overloaded joints broken.
 */
#include "engine/physics/world/physics_world.h"

#include <utility>

#include "engine/base/run_scoped.h"
#include "engine/physics/world/touch_notifications.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

RunScoped<PhysicsWorld> world;

}  // namespace

PhysicsWorld::PhysicsWorld() {
    FrameStages::On(FrameStage::BeforePhysics).Subscribe(this, &PhysicsWorld::ShowTruePoses);
    FrameStages::On(FrameStage::Physics).Subscribe(this, &PhysicsWorld::Step);
    FrameStages::On(FrameStage::Interpolation).Subscribe(this, &PhysicsWorld::ShowBlendedPoses);
}

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

void PhysicsWorld::Add(BodyLink& body) {
    // Sorted by serial, so a body that is taken out and added again returns to its former place.
    _bodies.insert(std::ranges::upper_bound(_bodies, body.serial, {}, &BodyLink::serial), &body);
    NoteHierarchyChanged();
    body.Reset();
    _simulation.Add(body.Simulated());
    body.ReassignColliders();
}

// The body must already count as not running. Each FindBody then takes its collider off the list;
// if a collider found this body again, the loop would not end.
void PhysicsWorld::Remove(BodyLink& body) {
    std::erase(_bodies, &body);
    NoteHierarchyChanged();
    _simulation.Remove(body.Simulated());
    while (!body.colliders.empty()) body.colliders.back()->FindBody();
}

void PhysicsWorld::Add(ColliderLink& collider) {
    _colliders.push_back(&collider);
    collider.ApplySettings();
    collider.FindBody();
    _simulation.Space().Add(collider.Simulated());
}

void PhysicsWorld::Remove(ColliderLink& collider) {
    std::erase(_colliders, &collider);
    _simulation.Space().Remove(collider.Simulated());
    // Comes after the collider has stopped running, since FindBody leaves a running one attached.
    collider.FindBody();
}

void PhysicsWorld::Add(Joint& joint) {
    _joints.push_back(&joint);
    _simulation.Add(*joint._constraint);
}

void PhysicsWorld::Remove(Joint& joint) {
    std::erase(_joints, &joint);
    _simulation.Remove(*joint._constraint);
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    _gravity = gravity;
    // Resting bodies have to be woken to answer to the new gravity.
    for (BodyLink* body : _bodies) body->Simulated().Wake();
}

void PhysicsWorld::IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
    const auto change = [ignore](LayerMask& mask, LayerMask by) {
        mask.bits = ignore ? mask.bits | by.bits : mask.bits & ~by.bits;
    };
    // Ignoring is stored under both layers, so either can be looked up alone. Ignoring layer 5 for
    // layer 3 sets bit 5 in entry 3 and bit 3 in entry 5.
    change(_ignoredLayers[layer.index], others);
    for (int other = 0; other < Layer::kCount; ++other) {
        if (others.Contains({other})) change(_ignoredLayers[other], LayerMask::Of(layer));
    }
    // The shapes were handed their masks earlier and need the new ones.
    for (ColliderLink* collider : _colliders) collider->ApplySettings();
}

void PhysicsWorld::ShowTruePoses() {
    if (!std::exchange(_showsBlendedPoses, false)) return;
    // Read first, so that a pose set since the blended showing counts as a move and is not
    // overwritten.
    ReadPlacedObjects();
    ShowPoses(1);
}

void PhysicsWorld::Step() {
    for (BodyLink* body : _bodies) body->BeginStep();
    for (ColliderLink* collider : _colliders) collider->Sync();
    for (Joint* joint : _joints) joint->Sync();
    _simulation.Step(Time::FixedStep(), _gravity);
    for (BodyLink* body : _bodies) body->EndStep();
    // Done before the listeners are told, so that they find the objects where the step left them.
    ShowPoses(1);
    NotifyTouches(_simulation.Space().EarlierTouches(), _simulation.Space().Touches());
    BreakOverloadedJoints();
}

void PhysicsWorld::ShowBlendedPoses() {
    _showsBlendedPoses = true;
    ReadPlacedObjects();
    ShowPoses(Time::StepBlend());
}

// All are read before any is written, since writing a body's object moves those below it.
void PhysicsWorld::ReadPlacedObjects() {
    for (BodyLink* body : _bodies) {
        if (body->PlacesObject()) body->Sync();
    }
}

void PhysicsWorld::ShowPoses(float blend) {
    if (!std::exchange(_isSortedByDepth, true)) SortByDepth();
    for (BodyLink* body : _bodiesByDepth) {
        if (body->PlacesObject()) body->Show(blend);
    }
}

void PhysicsWorld::SortByDepth() {
    for (BodyLink* body : _bodies) {
        body->depth = 0;
        for (SceneObject* above = body->Owner().Node().Parent(); above; above = above->Parent()) ++body->depth;
    }
    _bodiesByDepth = _bodies;
    // Parents come before children, because writing a parent's object would otherwise shift a
    // child that was already placed. Equal depths go by serial, which keeps the order fixed.
    std::ranges::sort(_bodiesByDepth, {}, [](const BodyLink* body) { return std::pair(body->depth, body->serial); });
}

void PhysicsWorld::BreakOverloadedJoints() {
    // Gathered before any is broken, since a listener may change `_joints` during the break.
    _overloaded.clear();
    for (Joint* joint : _joints) {
        if (joint->_constraint->IsOverloaded()) _overloaded.push_back(joint);
    }
    for (Joint* joint : _overloaded) {
        // An earlier break's listener may have taken this joint off.
        if (joint->_constraint->IsOverloaded()) joint->Break();
    }
}

}  // namespace engine
