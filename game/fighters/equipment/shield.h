#pragma once

#include <vector>

#include "engine/physics/colliders/collider.h"
#include "game/fighters/equipment/detachable_equipment.h"

namespace game {

/// What a `ShieldCharacterController` hides behind. Its object needs a body and a `DetachableEquipment`.
class Shield : public Component {
public:
    DetachableEquipment& Equipment() const { return *_equipment; }
    /// Those on its object and below.
    void SetCollidersActive(bool active);

    void OnCreate() override;

private:
    Ref<DetachableEquipment> _equipment;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace game
