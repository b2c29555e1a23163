/*
 * Keeps a collision object in step with the geometry, carrier and filter settings of one shape.
 * Setters do not touch the broad phase themselves: they raise flags for a refilter or a change,
 * and a change is also noted on the carrying body. Carrier links and ignored pairs are stored on
 * both sides, so that either end can be undone when a shape goes away.
 */
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include "engine/physics/simulation/body.h"

namespace engine::simulation {

Shape::Shape(Ref<Collider> owner, uint32_t serial, Solid solid)
    : _owner(owner), _serial(serial), _solid(std::move(solid)) {
    _object.setUserPointer(this);
    _object.setCollisionShape(&_solid.BulletShape());
}

Shape::~Shape() {
    Attach(nullptr);
    for (Shape* other : _ignored) std::erase(other->_ignored, this);
}

Shape& Shape::Of(const btBroadphaseProxy& proxy) {
    return *static_cast<Shape*>(proxy.m_clientObject);
}

void Shape::SetGeometry(Solid solid) {
    _solid = std::move(solid);
    // The move has destroyed the former Bullet shape, so the collision object must be pointed at
    // the new one before anything uses it.
    _object.setCollisionShape(&_solid.BulletShape());
    Refilter();
    NoteChange();
}

void Shape::Attach(Body* body) {
    if (body == _body) return;
    // Noted once before and once after the switch, so that both the old and the new carrier learn
    // that their shapes changed.
    NoteChange();
    if (_body) std::erase(_body->_shapes, this);
    _body = body;
    if (_body) _body->_shapes.push_back(this);
    Refilter();
    NoteChange();
}

void Shape::SetOffset(const Pose& offset) {
    if (offset.position == _offset.position && offset.rotation == _offset.rotation) return;
    _offset = offset;
    NoteChange();
}

void Shape::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    Refilter();
    NoteChange();
}

void Shape::SetLayer(int layer, uint32_t collidesWith) {
    // The layer must lie between 0 and 31 to fit the mask; layer 3 gives the bit 8.
    const uint32_t bit = 1u << layer;
    if (bit == _layerBit && collidesWith == _collidesWith) return;
    _layerBit = bit;
    _collidesWith = collidesWith;
    Refilter();
}

void Shape::SetIgnored(Shape& other, bool ignored) {
    if (&other == this || Ignores(other) == ignored) return;
    if (ignored) {
        _ignored.push_back(&other);
        other._ignored.push_back(this);
    } else {
        std::erase(_ignored, &other);
        std::erase(other._ignored, this);
    }
    Refilter();
}

bool Shape::Ignores(const Shape& other) const {
    return std::ranges::find(_ignored, &other) != _ignored.end();
}

bool Shape::MayTouch(const Shape& other) const {
    // Equal carriers include two nulls, so two shapes fixed in the world never meet, not even when
    // one is a trigger.
    if (_body == other._body || !(_collidesWith & other._layerBit)) return false;
    if (_isTrigger || other._isTrigger) return !Ignores(other);
    const auto isDynamic = [](const Body* body) { return body && body->IsDynamic(); };
    // Solid contact needs at least one dynamic body, while a trigger has already been answered
    // above and needs none.
    if (!isDynamic(_body) && !isDynamic(other._body)) return false;
    return !Ignores(other) && !(_body && other._body && _body->IsJoinedWithoutCollisionTo(*other._body));
}

bool Shape::IsStirring() const {
    return _wasChanged || (_body && _body->IsStirring());
}

void Shape::NoteChange() {
    _wasChanged = true;
    if (_body) _body->_shapesChanged = true;
}

void Shape::UpdateTransform() {
    if (!_body) return _object.setWorldTransform(ToBullet(_offset));
    // The rigid body's transform sits at the centre of mass, whereas the offset counts from the
    // body's origin. An offset of 1 with the centre at 0.25 leaves 0.75.
    const Pose fromCenter{_offset.position - _body->_localCenter, _offset.rotation};
    _object.setWorldTransform(_body->_rigid.getWorldTransform() * ToBullet(fromCenter));
}

}  // namespace engine::simulation
