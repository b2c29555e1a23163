#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/base/ref.h"
#include "engine/physics/simulation/solid.h"

namespace engine {
class Collider;
}

namespace engine::simulation {

class Body;

/// A solid that takes part in collisions: carried by a body, or fixed in the world. Each is a collision object of its
/// own, so that layers, ignored pairs, surfaces and notifications all work per shape.
class Shape {
public:
    /// `serial` orders shapes, and is never given to another.
    Shape(Ref<Collider> owner, uint32_t serial, Solid solid);
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape();

    static Shape& Of(const btBroadphaseProxy& proxy);
    static Shape& Of(const btCollisionObject& object) { return *static_cast<Shape*>(object.getUserPointer()); }

    const Ref<Collider>& Owner() const { return _owner; }
    uint32_t Serial() const { return _serial; }
    const Solid& Geometry() const { return _solid; }
    void SetGeometry(Solid solid);

    /// The body that carries it, or null.
    Body* Carrier() const { return _body; }
    void Attach(Body* body);
    /// Its pose relative to its body's origin, or in the world when it has no body.
    const Pose& Offset() const { return _offset; }
    void SetOffset(const Pose& offset);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// `collidesWith` has a bit for each layer that this one meets.
    void SetLayer(int layer, uint32_t collidesWith);
    void SetIgnored(Shape& other, bool ignored);
    bool Ignores(const Shape& other) const;
    bool MayTouch(const Shape& other) const;
    /// Has the broad phase ask `MayTouch` again.
    void Refilter() { _needsRefilter = true; }

    /// Whether it may be elsewhere than at the last step.
    bool IsStirring() const;

    float friction = 0;
    float bounciness = 0;

private:
    friend class CollisionSpace;

    void NoteChange();
    void UpdateTransform();

    btCollisionObject _object;
    Ref<Collider> _owner;
    uint32_t _serial;
    Solid _solid;
    Body* _body = nullptr;
    Pose _offset;
    uint32_t _layerBit = 1;
    uint32_t _collidesWith = ~0u;
    std::vector<Shape*> _ignored;
    bool _isTrigger = false;
    bool _wasChanged = true;
    bool _needsRefilter = false;
};

}  // namespace engine::simulation
