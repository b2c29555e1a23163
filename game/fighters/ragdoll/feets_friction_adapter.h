#pragma once

#include "game/fighters/ragdoll/rig_controller.h"

namespace game {

/// Lets a ragdoll walk: the walk clip's events give grip to the foot that pushes, and let the other slide.
class FeetsFrictionAdapter : public Component {
public:
    struct Settings {
        static void Describe(TypeBuilder<Settings>& type);

        Ref<PhysicsMaterial> ActiveFeetMaterial;
        Ref<PhysicsMaterial> InactiveFeetMaterial;
    };

    static void Describe(TypeBuilder<FeetsFrictionAdapter>& type);

    /// Fails unless the physics rig has both feet.
    static FeetsFrictionAdapter& CreateOrGet(SceneObject& animatorRoot, RigController& physicsRig,
                                             const Settings& settings);

    void SetLeftLegActive() { SetActiveFoot(_leftFoot, _rightFoot); }
    void SetRightLegActive() { SetActiveFoot(_rightFoot, _leftFoot); }

private:
    void SetActiveFoot(const Bone& active, const Bone& inactive) const;
    void SetMaterial(const Bone& foot, PhysicsMaterial* material) const;

    Settings _settings;
    Ref<RigController> _physicsRig;
    Bone _leftFoot;
    Bone _rightFoot;
};

}  // namespace game
