#pragma once

#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace game {

class HolderWatch;
struct ConnectionPoint;

/// The body at the end of a rope, and what is seen there. Its z axis points out of the surface that it is on. Its
/// model is scaled to the rope's width, so that is made for a rope one unit thick.
class AnchorPoint : public Component {
public:
    static void Describe(TypeBuilder<AnchorPoint>& type);

    engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
    SceneObject& Model() const { return *_model; }
    /// The custom model when there is one, else the default one.
    SceneObject& DisplayModel() const { return _customModel ? *_customModel : *_model; }
    /// Takes `model` over and shows it instead of the default one; null goes back to that. The previous is destroyed.
    void SetCustomModel(Ref<SceneObject> model);

    /// Fixes the anchor, where it stands, to the point's holder. Once only.
    void AttachTo(const ConnectionPoint& point);
    /// False for good once the holder has been destroyed or deactivated, as it is on its way back to a pool.
    bool IsHeld() const;

    void OnCreate() override;

private:
    Ref<SceneObject> _model;
    Ref<SceneObject> _customModel;

    Ref<engine::Rigidbody> _rigidbody;
    Ref<HolderWatch> _holder;
    int _holderDeactivations = 0;
};

}  // namespace game
