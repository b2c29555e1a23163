/*
 * Finds touching shapes with Bullet's broad phase and contact algorithms, driven directly and not
 * through a Bullet world. BeginStep sets the last touches aside and renews proxies whose filter
 * changed. FindContacts then refreshes boxes and contact points as the bodies move, and
 * GatherContacts returns the manifolds that have an awake body and notes them as touches. EndStep
 * adds resting contacts and trigger overlaps, and sorts the list by key, which the next step
 * depends on.
 */
#include "engine/physics/simulation/collision_space.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/simulation/body.h"

namespace engine::simulation {
namespace {

/// Contact points are made this far ahead of a touch at most.
constexpr float kContactReach = 0.02f;
/// The share of an overlap that a bouncy contact mends in a substep. Small, because it adds to the rebound.
constexpr float kBouncyOverlapMending = 0.02f;

// The smaller serial goes into the high half, so the order of the shapes does not matter: 3 and 7
// give 3 × 2^32 + 7 either way.
uint64_t KeyOf(const Shape& a, const Shape& b) {
    return uint64_t{std::min(a.Serial(), b.Serial())} << 32 | std::max(a.Serial(), b.Serial());
}

// Tests the boxes as they were last set. Being in the pair list does not prove that they meet,
// because Bullet's tree pads its boxes and may keep a pair for a while after they part.
bool BoundsMeet(const btBroadphasePair& pair) {
    const btBroadphaseProxy &a = *pair.m_pProxy0, &b = *pair.m_pProxy1;
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

bool IsAwake(const Shape& shape) {
    return shape.Carrier() && shape.Carrier()->IsAwake();
}

btCollisionObjectWrapper Wrap(const btCollisionObject& object) {
    return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

Vec3 VelocityOf(const Shape& shape) {
    return shape.Carrier() ? shape.Carrier()->Velocity() : Vec3(0);
}

void MixSurfaces(btPersistentManifold& manifold, const Shape& a, const Shape& b) {
    const float bounciness = std::max(a.bounciness, b.bounciness);
    // A point that is solved ahead of the touch brakes the body, and leaves no speed to rebound with.
    manifold.setContactProcessingThreshold(bounciness > 0 ? 0 : BT_LARGE_FLOAT);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        // Frictions of 0.4 and 0.9 give 0.6, and one shape without friction is enough to leave the
        // pair without any.
        point.m_combinedFriction = std::sqrt(a.friction * b.friction);
        point.m_combinedRestitution = bounciness;
        point.m_contactERP = kBouncyOverlapMending;
        if (bounciness > 0) point.m_contactPointFlags |= BT_CONTACT_FLAG_HAS_CONTACT_ERP;
    }
}

}  // namespace

CollisionSpace::CollisionSpace() {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

CollisionSpace::~CollisionSpace() {
    for (Shape* shape : _shapes) DestroyProxy(*shape);
}

void CollisionSpace::Add(Shape& shape) {
    _shapes.push_back(&shape);
    shape._wasChanged = true;
}

void CollisionSpace::Remove(Shape& shape) {
    DestroyProxy(shape);
    std::erase(_shapes, &shape);
}

bool CollisionSpace::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return Shape::Of(*a).MayTouch(Shape::Of(*b));
}

std::span<btBroadphasePair> CollisionSpace::Pairs() {
    btBroadphasePairArray& pairs = _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    return {pairs.size() > 0 ? &pairs[0] : nullptr, static_cast<size_t>(pairs.size())};
}

/// Null unless the pair has contact points. Shapes are convex, so a pair has one manifold at most.
btPersistentManifold* CollisionSpace::ManifoldOf(btBroadphasePair& pair) {
    if (!pair.m_algorithm) return nullptr;
    // getAllContactManifolds appends, so the shared array has to be emptied first.
    _pairManifolds.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(_pairManifolds);
    return _pairManifolds.size() > 0 && _pairManifolds[0]->getNumContacts() > 0 ? _pairManifolds[0] : nullptr;
}

void CollisionSpace::UpdateProxy(Shape& shape) {
    shape.UpdateTransform();
    const btConvexShape& solid = shape._solid.BulletShape();
    btVector3 min, max;
    solid.getAabb(shape._object.getWorldTransform(), min, max);
    // Both shapes of a pair get this margin, so their boxes meet while they are still up to 0.04
    // apart along an axis.
    min -= ToBullet(Vec3(kContactReach));
    max += ToBullet(Vec3(kContactReach));
    if (btBroadphaseProxy* proxy = shape._object.getBroadphaseHandle()) {
        _broadphase.setAabb(proxy, min, max, &_dispatcher);
    } else {
        // The two zeros are the filter group and mask, which Bullet does not read once a filter
        // callback is set.
        shape._object.setBroadphaseHandle(
            _broadphase.createProxy(min, max, solid.getShapeType(), &shape, 0, 0, &_dispatcher));
    }
}

void CollisionSpace::DestroyProxy(Shape& shape) {
    btBroadphaseProxy* proxy = shape._object.getBroadphaseHandle();
    if (!proxy) return;
    // Waking comes first, while the manifolds still exist. Destroying the proxy drops its pairs,
    // and a body asleep on the shape would be left hanging.
    for (btBroadphasePair& pair : Pairs()) {
        if (pair.m_pProxy0 == proxy || pair.m_pProxy1 == proxy) WakeIfTouching(pair);
    }
    _broadphase.destroyProxy(proxy, &_dispatcher);
    shape._object.setBroadphaseHandle(nullptr);
}

void CollisionSpace::BeginStep() {
    // Counts from 1 to 1,000,000 and then starts at 1 again, so it is never 0 during a step.
    _stepNumber = _stepNumber % 1'000'000 + 1;
    _isFirstSubstep = true;
    // EndStep left these touches sorted by key, which the binary search in NoteOverlap relies on.
    std::swap(_touches, _earlierTouches);
    _touches.clear();
    // The broad phase filters a pair only when it makes it.
    for (Shape* shape : _shapes) {
        if (!std::exchange(shape->_needsRefilter, false)) continue;
        DestroyProxy(*shape);
        shape->_wasChanged = true;
    }
    // Before anything moves: the broad phase may drop the pair of a support that has been taken far away.
    for (btBroadphasePair& pair : Pairs()) {
        if (pair.m_algorithm && (Shape::Of(*pair.m_pProxy0).IsStirring() || Shape::Of(*pair.m_pProxy1).IsStirring())) {
            WakeIfTouching(pair);
        }
    }
}

void CollisionSpace::FindContacts() {
    // What was merely placed stays where it is for the rest of the step.
    const auto needsLook = [first = std::exchange(_isFirstSubstep, false)](const Shape& shape) {
        return first ? shape.IsStirring() : shape._body && shape._body->IsTravelling();
    };
    for (Shape* shape : _shapes) {
        if (needsLook(*shape)) UpdateProxy(*shape);
    }
    _broadphase.calculateOverlappingPairs(&_dispatcher);
    // Fetched only after the broad phase has run, since that may change or move the array. Pairs
    // in which nothing needs a look keep the contact points they have, and triggers wait for
    // EndStep.
    for (btBroadphasePair& pair : Pairs()) {
        Shape& a = Shape::Of(*pair.m_pProxy0);
        Shape& b = Shape::Of(*pair.m_pProxy1);
        if (!a._isTrigger && !b._isTrigger && (needsLook(a) || needsLook(b))) Collide(pair, a, b);
    }
}

void CollisionSpace::Collide(btBroadphasePair& pair, const Shape& a, const Shape& b) {
    if (!BoundsMeet(pair)) {
        // The algorithm stays with the pair for reuse, but its old points would still count as a
        // touch if they were left in.
        if (btPersistentManifold* manifold = ManifoldOf(pair)) manifold->clearManifold();
        return;
    }
    const btCollisionObjectWrapper wrapA = Wrap(a._object), wrapB = Wrap(b._object);
    if (!pair.m_algorithm)
        pair.m_algorithm = _dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&wrapA, &wrapB);
    pair.m_algorithm->processCollision(&wrapA, &wrapB, btDispatcherInfo(), &result);
    WakeIfTouching(pair);
}

void CollisionSpace::WakeIfTouching(btBroadphasePair& pair) {
    for (const btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1}) {
        Body* body = Shape::Of(*proxy).Carrier();
        // Only sleepers are woken. Wake also sets the rest time to zero, so calling it on awake
        // bodies would keep them from ever coming to rest while they touch something.
        if (body && body->IsAsleep() && ManifoldOf(pair)) body->Wake();
    }
}

std::span<btPersistentManifold* const> CollisionSpace::GatherContacts() {
    _contacts.clear();
    for (btBroadphasePair& pair : Pairs()) {
        if (!pair.m_algorithm) continue;
        const Shape& a = Shape::Of(*pair.m_pProxy0);
        const Shape& b = Shape::Of(*pair.m_pProxy1);
        btPersistentManifold* manifold = IsAwake(a) || IsAwake(b) ? ManifoldOf(pair) : nullptr;
        if (!manifold) continue;
        // Repeated on each call, because Bullet writes its own mix into the points that it makes.
        MixSurfaces(*manifold, a, b);
        NoteContact(*manifold, false);
        _contacts.push_back(manifold);
    }
    return _contacts;
}

// The first call in a step wins. GatherContacts can therefore run in each substep, and the touch
// keeps the points and the relative velocity it was first seen with. The calls from EndStep add
// only the manifolds that GatherContacts passed over.
void CollisionSpace::NoteContact(btPersistentManifold& manifold, bool isResting) {
    // The field is the caller's to use. Here it holds the last step that noted the manifold.
    if (std::exchange(manifold.m_companionIdA, _stepNumber) == _stepNumber) return;
    const Shape& a = Shape::Of(*manifold.getBody0());
    const Shape& b = Shape::Of(*manifold.getBody1());
    Touch& touch =
        _touches.emplace_back(Touch{KeyOf(a, b), a._owner, b._owner, false, isResting, VelocityOf(b) - VelocityOf(a)});
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        ContactPoint& contact = touch.contacts[touch.contactCount++];
        contact = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB), point.getDistance()};
        // Keeps the deepest point at index 0: if separations of 0.01 and -0.03 come in that order,
        // the second takes the first one's place.
        if (contact.separation < touch.contacts[0].separation) std::swap(contact, touch.contacts[0]);
    }
}

void CollisionSpace::NoteOverlap(const btBroadphasePair& pair, const Shape& a, const Shape& b) {
    if (!BoundsMeet(pair)) return;
    const uint64_t key = KeyOf(a, b);
    // If neither shape stirs, their overlap cannot have changed, so the answer of the step before
    // is looked up and the costlier test is skipped.
    const bool isResting = !a.IsStirring() && !b.IsStirring();
    const bool overlaps =
        isResting ? std::ranges::binary_search(_earlierTouches, key, {}, &Touch::key)
                  : a._solid.Overlaps(a._object.getWorldTransform(), b._solid, b._object.getWorldTransform());
    if (overlaps) _touches.push_back({key, a._owner, b._owner, true, isResting});
}

void CollisionSpace::EndStep() {
    for (btBroadphasePair& pair : Pairs()) {
        const Shape& a = Shape::Of(*pair.m_pProxy0);
        const Shape& b = Shape::Of(*pair.m_pProxy1);
        if (a._isTrigger || b._isTrigger) {
            NoteOverlap(pair, a, b);
        } else if (btPersistentManifold* manifold = ManifoldOf(pair)) {
            NoteContact(*manifold, true);
        }
    }
    std::ranges::sort(_touches, {}, &Touch::key);
    // A pair that was dropped and made again within the step has a fresh manifold, so it may have
    // been noted twice.
    const auto repeats = std::ranges::unique(_touches, {}, &Touch::key);
    _touches.erase(repeats.begin(), repeats.end());
    // Cleared last, so that a change counts through the whole step.
    for (Shape* shape : _shapes) shape->_wasChanged = false;
}

}  // namespace engine::simulation
