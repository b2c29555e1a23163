#pragma once

#include <memory>

#include "engine/base/math/bounds.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace simulation {
class Solid;
}
class ColliderLink;

/// A convex shape on its object's layer, which follows the object's pose and scale. It is part of the nearest body on
/// or above its object, and immovable when there is none. Sizes and the centre are in the object's own space.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing and has no weight. It reports what overlaps it: see `ITriggerListener`.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// Null stands for a material with the default values.
    PhysicsMaterial* GetMaterial() const { return _material.Get(); }
    void SetMaterial(PhysicsMaterial* material);
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center) { Reshape(_center, center); }

    /// Null when the collider is immovable.
    Rigidbody* AttachedBody() const;
    /// Around the shape where its object is now, whether or not it is enabled.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

protected:
    template <class T>
    void Reshape(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteShapeChanged();
    }
    void NoteShapeChanged();

private:
    friend class ColliderLink;

    /// The shape at that scale, around `SolidCenter()`.
    virtual simulation::Solid MakeSolid(const Vec3& scale) const = 0;
    virtual Vec3 SolidCenter() const { return _center; }

    Vec3 _center;
    bool _isTrigger = false;
    Ref<PhysicsMaterial> _material;
    /// Made on first use.
    std::unique_ptr<ColliderLink> _link;
};

}  // namespace engine
