#pragma once

#include <vector>

#include "engine/animation/humanoid_bone.h"
#include "engine/animation/states/animator_controller.h"
#include "engine/types/describe.h"
#include "game/progression/items/item.h"

namespace game {

class WeaponItemComponent;

/// A model of the rope gun, or an enemy's weapon.
class WeaponItem : public Item {
public:
    /// A template, and the bone whose holder it is mounted on.
    template <class T>
    struct TemplateHolder {
        static void Describe(TypeBuilder<TemplateHolder>& type) {
            type.Field("Template", &TemplateHolder::Template).Field("Bone", &TemplateHolder::Bone);
        }

        Ref<T> Template;
        HumanoidBone Bone = HumanoidBone::Hips;
    };

    static void Describe(TypeBuilder<WeaponItem>& type);

    const TemplateHolder<WeaponItemComponent>& WeaponTemplate() const { return _weapon; }
    const std::vector<TemplateHolder<SceneObject>>& AdditionalParts() const { return _additionalParts; }
    /// What the hand plays while it holds this weapon.
    Ref<AnimatorController> HandAnimatorContorller() const { return _handAnimatorContorller; }

    /// The weapon alone, at the origin of `parent` or of the scene. Mounting it and its parts is up to the caller.
    WeaponItemComponent& Spawn(SceneObject* parent);

private:
    TemplateHolder<WeaponItemComponent> _weapon;
    std::vector<TemplateHolder<SceneObject>> _additionalParts;
    Ref<AnimatorController> _handAnimatorContorller;
};

}  // namespace game
