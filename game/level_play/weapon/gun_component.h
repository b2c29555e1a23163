#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/ui/graphics/label.h"
#include "framework/core/pools/assets/pool_object_reference.h"
#include "framework/core/values/optional.h"
#include "framework/tweening/easing/base_tween_data.h"
#include "framework/tweening/handles/tween_handle.h"
#include "game/fighters/rope/rope.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

class WeaponItemComponent;

/// The rope gun. A first shot ties a half rope, which does not pull, from the muzzle to what it hit. The second ties
/// that same rope between the two hits, where it pulls, and frees the gun.
class GunComponent : public Component, public IRopeAgent {
public:
    static void Describe(TypeBuilder<GunComponent>& type);

    WeaponItemComponent& ItemComponent() const;
    /// The half rope, or none.
    Ref<Rope> CurrentRope() const { return _currentRope; }

    /// Shoots, and returns the rope that was tied or tied anew.
    Rope& MakeConnection(const CastHit& hit);

    /// Loads an anchor into the muzzle for show, if the skin has one to show there and no rope hangs from it.
    void TryPrespawnAnchorPoint();
    void SetClipIndicatorValue(int ropesLeft);

    /// The rope is thin at the muzzle, and ends just there.
    game::ConnectionConfig ConnectionConfig() const override { return {false, 0.1f, 0}; }

    void OnCreate() override;
    void OnStart() override { TryPrespawnAnchorPoint(); }
    void OnDestroy() override;

    /// After every shot, in this order.
    CallbackList<> Shooted;
    static inline RunScoped<CallbackList<>> sShooted;

private:
    Rope& TieHalfRope(const ConnectionPoint& hitPoint);
    Rope& TieWholeRope(const ConnectionPoint& hitPoint);
    void OnHalfRopeDestroyed(Rope& rope);
    ConnectionPoint OwnPoint() const;
    void SetUpAnchor(AnchorPoint& anchor, int stage) const;
    void HideBriefly(SceneObject& model);
    void DestroyPreviewAnchor();
    void PlayBlendShape();

    PoolObjectReference<Rope> _ropes;
    /// The muzzle.
    Ref<SceneObject> _connectionPoint;
    Ref<SceneObject> _shootFXParent;
    Optional<Ref<Label>> _clipIndicator;
    bool _useShootBlendShape = false;
    Ref<SkinnedMeshRenderer> _renderer;
    int _shapeIndex = 0;
    BaseTweenData _blendShapeTweenData;
    Ref<RopeSkin> _skin;

    Ref<WeaponItemComponent> _itemComponent;
    Ref<ParticleSystem> _shootFX;
    Ref<ParticleSystem> _ropeConnectionFX;
    TweenHandle _shootTweenHandle;
    Ref<Rope> _currentRope;
    Ref<AnchorPoint> _prespawnedAnchorPoint;
};

}  // namespace game
