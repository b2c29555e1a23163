#pragma once

#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/simulation/shape.h"
#include "engine/physics/simulation/touch.h"

namespace engine::simulation {

/// Finds which shapes touch. Only pairs with a stirring shape are looked at, and those wake the bodies they touch.
class CollisionSpace : private btOverlapFilterCallback {
public:
    CollisionSpace();
    ~CollisionSpace() override;

    void Add(Shape& shape);
    void Remove(Shape& shape);

    void BeginStep();
    /// Brings the contact points up to date with where the shapes are now.
    void FindContacts();
    /// The contacts that have an awake body, which are also noted as this step's touches.
    std::span<btPersistentManifold* const> GatherContacts();
    /// Completes the touches with resting contacts and with the triggers' overlaps.
    void EndStep();

    /// Of the last step and of the one before it, both ordered by key.
    std::span<const Touch> Touches() const { return _touches; }
    std::span<const Touch> EarlierTouches() const { return _earlierTouches; }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    std::span<btBroadphasePair> Pairs();
    btPersistentManifold* ManifoldOf(btBroadphasePair& pair);
    void UpdateProxy(Shape& shape);
    void DestroyProxy(Shape& shape);
    void Collide(btBroadphasePair& pair, const Shape& a, const Shape& b);
    void WakeIfTouching(btBroadphasePair& pair);
    void NoteContact(btPersistentManifold& manifold, bool isResting);
    void NoteOverlap(const btBroadphasePair& pair, const Shape& a, const Shape& b);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btManifoldArray _pairManifolds;
    std::vector<Shape*> _shapes;
    std::vector<btPersistentManifold*> _contacts;
    std::vector<Touch> _touches;
    std::vector<Touch> _earlierTouches;
    int _stepNumber = 0;
    bool _isFirstSubstep = true;
};

}  // namespace engine::simulation
