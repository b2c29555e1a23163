#pragma once

#include <limits>
#include <vector>

#include "engine/base/run_scoped.h"
#include "engine/physics/colliders/mesh_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "game/fighters/rope/rope_agent.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

/// A crate that moves as one body and sheds a fragment at each hard impact. Its object has that body and a mesh
/// collider; each child with a body, a collider and a mesh is a fragment. It vanishes a while after its section ends.
class Box : public Component, public IRopeAgent, public ILevelActor, public IContactListener {
public:
    /// Only seen until it is detached, and a free body from then on.
    class Fragment : public Component {
    public:
        static Fragment& Attach(engine::Rigidbody& body) { return body.Node().AddComponent<Fragment>(); }

        engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
        engine::Collider& Collider() const { return *_collider; }
        MeshRenderer& MeshFilter() const { return *_meshFilter; }
        bool Detached() const { return _detached; }
        void Detach();

        void OnCreate() override;

    private:
        Ref<engine::Rigidbody> _rigidbody;
        Ref<engine::Collider> _collider;
        Ref<MeshRenderer> _meshFilter;
        bool _detached = false;
    };

    static void Describe(TypeBuilder<Box>& type);

    /// Knocks the fragment off; false when it is not attached to this crate.
    bool UnregisterFragment(Fragment& fragment);

    game::ConnectionConfig ConnectionConfig() const override { return {true, 0.5f, 0}; }
    void OnActorDeactivated() override;
    void OnContactBegin(const Collision& collision) override;
    void OnStart() override;

private:
    Fragment& NearestFragment(const Vec3& point) const;
    void RebuildCollisionMesh();
    SceneObject& DeadFragmentsParent() const;
    void Vanish();

    static inline RunScoped<Ref<SceneObject>> sDeadFragmentsParent;

    bool _destructible = true;
    /// The least relative speed of an impact that breaks it.
    float _minBreakVelocity = 3;
    /// Shrinks each fragment in the crate's shape, so that one that comes loose is not stuck in it.
    float _dynamicColliderScale = 0.95f;
    /// Seconds without breaking: after the start, and after each fragment.
    float _startInvinciblityTime = 1;
    float _invincibilityBetweenFragments = 0.2f;

    Ref<MeshCollider> _meshCollider;
    Ref<Rigidbody> _ownRigidbody;
    std::vector<Ref<Fragment>> _activeFragments;
    std::vector<Ref<Fragment>> _inactiveFragments;
    MeshData _collisionMesh;
    bool _invincible = true;
    double _lastFragmentDetachTime = std::numeric_limits<float>::lowest();
};

}  // namespace game
