/*
 * Runs one system's emission, movement, collision reports and ending, and spreads Play, Stop and
 * Clear over the running systems on and below its object. Starting or emitting puts a system into
 * the world's awake set, from which its frame steps are driven. In each frame Advance gathers
 * hits, ReportCollisions spawns and notifies from them, and FinishIfOver takes a finished system
 * out of the set and carries out its stop action.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/particles/particle_world.h"
#include "engine/scene/destroy.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Lifts what a hit spawns off the surface, so that a flat splash does not flicker in it.
constexpr float kSpawnLift = 0.01f;

template <class Action>
void ForRunningSystems(const SceneObject& object, const Action& action) {
    // An inactive object cuts off everything below it, whereas a disabled system is merely passed
    // over and the walk goes on to the children.
    if (!object.IsActive()) return;
    for (Component& component : object.Components()) {
        auto* system = Cast<ParticleSystem>(&component);
        if (system && system->IsActiveAndEnabled()) action(*system);
    }
    for (const SceneObject& child : object.Children()) ForRunningSystems(child, action);
}

template <class Action>
void TellListeners(const SceneObject& object, const Action& action) {
    for (Component& component : object.Components()) {
        auto* listener = Cast<IParticleListener>(&component);
        if (listener && component.IsActiveAndEnabled()) Guarded([&] { action(*listener); });
    }
}

}  // namespace

void ParticleSystem::OnCreate() {
    _random = ParticleWorld::Current().NewStream();
}

void ParticleSystem::OnEnable() {
    // Left unset, the choice follows `loop`. Only this system starts here, since those below have
    // their own OnEnable.
    if (_settings.playOnEnable.value_or(_settings.loop)) StartEmission();
}

void ParticleSystem::OnDisable() {
    _clock.Stop();
    _cloud.Clear();
    // Once out of the set, FinishIfOver can no longer remove it, and so no stop action follows.
    ParticleWorld::Current().awake.Remove(this);
}

void ParticleSystem::SetShapeSource(Ref<MeshRenderer> source) {
    _settings.shape.kind = ParticleShapeKind::MeshRenderer;
    _settings.shape.source = source;
}

void ParticleSystem::Play() {
    ForRunningSystems(Node(), [](ParticleSystem& system) { system.StartEmission(); });
}

void ParticleSystem::Stop() {
    // The system stays awake, so that its particles live on and FinishIfOver still notices the
    // end.
    ForRunningSystems(Node(), [](ParticleSystem& system) { system._clock.Stop(); });
}

void ParticleSystem::Clear() {
    ForRunningSystems(Node(), [](ParticleSystem& system) { system._cloud.Clear(); });
}

void ParticleSystem::StartEmission() {
    _clock.Start(_settings);
    ParticleWorld::Current().awake.Add(this);
}

void ParticleSystem::Emit(int count) {
    // With 100 allowed and 95 alive, a request for 10 becomes 5. Room is negative when the limit
    // was lowered below the live count, which the next line also catches. Returning on zero spares
    // frames without births the measuring of a mesh source.
    count = std::min(count, Room());
    if (count <= 0 || !IsActiveAndEnabled()) return;
    ParticleWorld& world = ParticleWorld::Current();
    if (!world.sampler.Prepare(_settings.shape, Node())) return;
    const CloudFrame frame(_settings, Node());
    for (int born = 0; born < count; ++born) _cloud.Add(_settings, frame, world.sampler.Sample(_random), _random);
    world.awake.Add(this);
}

void ParticleSystem::EmitAt(const Vec3& point, const Vec3& direction) {
    if (Room() <= 0 || !IsActiveAndEnabled()) return;
    _cloud.Add(_settings, CloudFrame(_settings, Node()), {point, Normalized(direction)}, _random);
    ParticleWorld::Current().awake.Add(this);
}

float ParticleSystem::FrameSeconds() const {
    return _settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

void ParticleSystem::Advance() {
    // The hits are kept until the next Advance, for ReportCollisions and CollectCollisions. The
    // cloud moves before new particles are added, so those born from the clock are not moved in
    // the same step.
    _collisions.clear();
    _cloud.Advance(_settings, CloudFrame(_settings, Node()), FrameSeconds(), _collisions);
    Emit(_clock.Advance(_settings, FrameSeconds()));
}

void ParticleSystem::ReportCollisions() {
    if (_collisions.empty() || !_settings.collision) return;
    // A copy, because a listener may change the settings while the loop runs.
    const ParticleCollisionSettings settings = *_settings.collision;
    for (auto hit = _collisions.begin(); hit != _collisions.end(); ++hit) {
        // Only the first hit on an object opens its round. Hits on A, B, A are handled as both of
        // A's, then B's, and the third entry is skipped here.
        if (!hit->other || std::ranges::find(_collisions, hit->other, &ParticleCollision::other) != hit) continue;
        // Object by object, so that a listener finds the particles spawned by its hits to be the newest.
        for (const ParticleCollision& same : std::span(hit, _collisions.end())) {
            if (settings.spawn && same.other == hit->other) {
                settings.spawn->EmitAt(same.point + same.normal * kSpawnLift, same.normal);
            }
        }
        if (!settings.notify) continue;
        TellListeners(Node(), [&](IParticleListener& listener) { listener.OnParticleCollision(*hit->other); });
    }
}

void ParticleSystem::CollectCollisions(const SceneObject& other, std::vector<ParticleCollision>& found) const {
    for (const ParticleCollision& hit : _collisions) {
        if (hit.other == &other) found.push_back(hit);
    }
}

void ParticleSystem::FinishIfOver() {
    if (IsPlaying()) return;
    bool effectGoesOn = false;
    ForRunningSystems(Node(), [&](const ParticleSystem& system) { effectGoesOn |= system.IsPlaying(); });
    // While a system below still plays, this one stays awake and asks again next frame. Removal
    // comes before the action, so that a listener that plays the system again puts it back in the
    // set for good, and its result keeps the action from running twice for one ending.
    if (effectGoesOn || !ParticleWorld::Current().awake.Remove(this)) return;

    switch (_settings.stopAction) {
        case ParticleStopAction::Notify:
            return TellListeners(Node(), std::mem_fn(&IParticleListener::OnParticlesStopped));
        case ParticleStopAction::Deactivate: return Node().SetActive(false);
        case ParticleStopAction::Destroy: return Destroy(Node());
        case ParticleStopAction::None: return;
    }
}

void ParticleSystem::Submit(DrawQueue& queue) {
    // A system can be awake with nothing alive, as when its clock runs but nothing has been born
    // yet.
    if (_cloud.Count() == 0 || !_drawsItself) return;
    queue.Add({.instances = Instances(),
               .mesh = _settings.mesh,
               .material = _settings.material,
               .facing = FacingOf(_settings),
               .layer = Node().GetLayer(),
               .sortOrder = _settings.sortOrder});
}

}  // namespace engine
