#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/game.h"

namespace game {

class TransitionPath;

/// Clears the way of a section's jump. Whatever lies loose near the path, or on the floor that the player lands
/// facing, shrinks away as the jump begins: the limbs and bodies of the dead, dropped equipment, broken bars and
/// fragments. Otherwise the view skims over heaps, the player's body shoves what it meets along through the air, and
/// the landing looks into a pile.
class JumpClearance : public Component {
public:
    static void Describe(TypeBuilder<JumpClearance>& type);

    /// The pieces to clear for this path and this facing on landing, each once, by the object that goes.
    std::vector<SceneObject*> LoosePieces(const TransitionPath& path, const Quat& landingRotation) const;

    /// Stops each loose piece where it is and shrinks it away.
    void Clear(const TransitionPath& path, const Quat& landingRotation);

    void OnFrame() override;

private:
    struct Shrinking {
        Ref<SceneObject> piece;
        /// Each body's object, with the scale that it had.
        std::vector<std::pair<Ref<SceneObject>, Vec3>> parts;
        float seconds = 0;
    };

    void CollectNear(const Vec3& center, float radius, std::vector<SceneObject*>& pieces) const;
    void ShrinkAway(SceneObject& piece);

    /// What may lie loose: the layers of bones, props and debris.
    LayerMask _mask;
    /// How close to the path a piece may be, and how far below it, for the view looks down over the platform.
    float _pathRadius = 4;
    float _pathDepth = 8;
    /// The floor seen on landing: a ball this far ahead of the landing point, of this radius.
    float _landingReach = 3;
    float _landingRadius = 3;
    /// Scaled seconds.
    float _shrinkDuration = 0.3f;

    std::vector<Shrinking> _shrinking;
};

}  // namespace game
