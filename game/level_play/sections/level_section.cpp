/*
 * Tracks which actors stand in a section's trigger box and which section is active. Trigger
 * callbacks fill and empty the actor set, and the actor notifications go to whoever is in it at
 * that moment. Activating a section and telling its actors are separate calls, so the caller
 * decides when each happens. At most one section is active, through a pointer that all sections
 * share.
 */
#include "game/level_play/sections/level_section.h"

#include "engine/base/collections/pooled.h"
#include "engine/physics/colliders/basic_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/fighters/melee/enemy.h"
#include "game/level_play/sections/section_transition.h"

namespace game {

namespace {

const RegisterTypes<LevelSection> kTypes;

PooledList<Ref<ILevelActor>> ActorsOf(const Collider& collider) {
    PooledList<Ref<ILevelActor>> actors;
    collider.Node().CollectComponentsInParents<ILevelActor>(actors);
    return actors;
}

/// Round the object's origin and every `Part` on or below it, but for `leftOut`.
template <class Part>
Bounds BoundsOfParts(const SceneObject& object, const Component& leftOut) {
    // The box starts with no size at the origin, so an object without parts gives an empty box
    // there. With the origin at x = 0 and one part from 4 to 6, the result spans 0 to 6.
    Bounds bounds{object.Position(), Vec3()};
    for (const Part* part : object.GetComponentsInChildren<Part>()) {
        if (static_cast<const Component*>(part) != &leftOut) bounds.Encapsulate(part->WorldBounds());
    }
    return bounds;
}

}  // namespace

void LevelSection::Describe(TypeBuilder<LevelSection>& type) {
    type.ExecutionOrder(-300);
    type.Field("_startSection", &LevelSection::_startSection);
    type.Field("_playerStandPoint", &LevelSection::_playerStandPoint);
}

void LevelSection::OnCreate() {
    auto& body = Node().RequireComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetUsesGravity(false);
    _collider = Node().RequireComponent<BoxCollider>();
    _collider->SetTrigger(true);
    // Enemies are gathered once, at creation, from this object and those below it.
    for (Enemy* enemy : Node().GetComponentsInChildren<Enemy>()) _enemies.Add(enemy);
}

SectionTransition& LevelSection::Transition() const {
    // Looked up on first use and kept; a section that is never asked for its transition does not
    // need the component.
    if (!_transition) _transition = Node().RequireComponent<SectionTransition>();
    return *_transition;
}

Bounds LevelSection::Bounds() const {
    return _collider->WorldBounds();
}

bool LevelSection::Contains(const Vec3& point) const {
    // The point is brought into the box's own space, so the test follows the section's rotation,
    // which an axis-aligned world box would not.
    return engine::Bounds{_collider->Center(), _collider->Size()}.Contains(Node().PointToLocal(point));
}

void LevelSection::Activate() {
    // While any section is active, this one included, the call does nothing and raises nothing.
    // The active one must be deactivated first.
    if (ActiveSection()) return;
    *sActiveSection = this;
    SectionActivated.Raise(*this);
    sSectionActivated->Raise(*this);
}

void LevelSection::Deactivate() {
    if (!Active()) return;
    *sActiveSection = nullptr;
    // The shared pointer is already cleared, so a listener may activate the next section from
    // within this event.
    SectionDeactivated.Raise(*this);
    sSectionDeactivated->Raise(*this);
}

void LevelSection::ActivateActors() {
    TellActors(&ILevelActor::OnActorActivated);
}

void LevelSection::DeactivateActors() {
    TellActors(&ILevelActor::OnActorDeactivated);
}

void LevelSection::TellActors(void (ILevelActor::*notification)()) const {
    // An actor that switches itself off leaves the set.
    PooledList<Ref<ILevelActor>> actors;
    actors.assign(_currentActors.begin(), _currentActors.end());
    for (const Ref<ILevelActor>& actor : actors) {
        // An earlier actor's reaction may have destroyed this one since the copy was made.
        if (actor) (*actor.*notification)();
    }
}

void LevelSection::SetTransformToStartPoint(SceneObject& target) const {
    target.SetPose(_playerStandPoint->Position(), _playerStandPoint->Rotation());
}

void LevelSection::OnTriggerBegin(Collider& other) {
    for (const Ref<ILevelActor>& actor : ActorsOf(other)) {
        // Add succeeds only for a newcomer, so an actor with three colliders is greeted once.
        if (actor && _currentActors.Add(actor)) actor->OnSectionEnter(*this);
    }
}

void LevelSection::OnTriggerEnd(Collider& other) {
    for (const Ref<ILevelActor>& actor : ActorsOf(other)) {
        if (actor && _currentActors.Remove(actor)) actor->OnSectionExit(*this);
    }
}

void LevelSection::AdjustCollider(BoundsDetectionMode mode) {
    if (mode != BoundsDetectionMode::Colliders && mode != BoundsDetectionMode::Renderers) throw RangeFailure("mode");
    auto& box = Node().RequireComponent<BoxCollider>();
    const Quat rotation = Node().Rotation();
    // Bounds are measured along the world's axes, so the section is turned to match them first.
    // Measured at 45 degrees, a 10 by 2 floor would come out about 8.5 by 8.5.
    Node().SetRotation(Quat());
    // The section's own box is left out, or its old size would count and it could never shrink.
    const engine::Bounds bounds = mode == BoundsDetectionMode::Colliders ? BoundsOfParts<Collider>(Node(), box)
                                                                         : BoundsOfParts<Renderer>(Node(), box);
    box.SetSize(bounds.size);
    // The centre has to be converted before the rotation is restored, because it was measured in
    // the unrotated pose.
    box.SetCenter(Node().PointToLocal(bounds.center));
    Node().SetRotation(rotation);
}

}  // namespace game
