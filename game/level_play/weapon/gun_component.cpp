/*
 * Runs a two-shot cycle around one reference, _currentRope. While it is empty, a shot takes a rope
 * from the pool and ties it from the muzzle to the hit; once it is set, the next shot reties that
 * rope between the two hits and clears the reference. A half rope destroyed in between clears it
 * too, through ConnectionDestroyed. A preview anchor can fill the muzzle only while no rope hangs
 * there.
 */
#include "game/level_play/weapon/gun_component.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "framework/core/delayed_call.h"
#include "game/level_play/weapon/weapon_item_component.h"

namespace game {
namespace {

const RegisterTypes<GunComponent> kTypes;

constexpr int kPreviewStage = 0;
constexpr int kHalfRopeStage = 1;

/// After a first shot the muzzle is empty for this long, as if its anchor had flown.
constexpr float kEmptyMuzzleSeconds = 0.2f;

bool IsHeld(const ConnectedPoint& end) {
    return end.ConnectedAnchor && end.ConnectedAnchor->IsHeld();
}

}  // namespace

void GunComponent::Describe(TypeBuilder<GunComponent>& type) {
    type.Field("_ropes", &GunComponent::_ropes).Field("_skin", &GunComponent::_skin);
    type.Field("_connectionPoint", &GunComponent::_connectionPoint);
    type.Field("_shootFXParent", &GunComponent::_shootFXParent);
    type.Field("_clipIndicator", &GunComponent::_clipIndicator);
    type.Field("_useShootBlendShape", &GunComponent::_useShootBlendShape);
    type.Field("_renderer", &GunComponent::_renderer).Field("_shapeIndex", &GunComponent::_shapeIndex);
    type.Field("_blendShapeTweenData", &GunComponent::_blendShapeTweenData);
}

WeaponItemComponent& GunComponent::ItemComponent() const {
    return *_itemComponent;
}

void GunComponent::OnCreate() {
    _itemComponent = Node().GetComponent<WeaponItemComponent>();
    const Pose muzzle{_shootFXParent->Position(), _shootFXParent->Rotation()};
    // The shot effect follows its parent. The hit effect has none, so it does not move with the
    // gun, and OnDestroy destroys it by itself.
    _shootFX = Instantiate(*_skin->ShootFX(), _shootFXParent.Get(), muzzle);
    _ropeConnectionFX = Instantiate(*_skin->RopeConnectionFX());
}

void GunComponent::OnDestroy() {
    _shootTweenHandle.StopIfAlive();
    if (_ropeConnectionFX) Destroy(_ropeConnectionFX->Node());
    DestroyPreviewAnchor();
}

Rope& GunComponent::MakeConnection(const CastHit& hit) {
    _shootFX->Play();
    if (_useShootBlendShape) PlayBlendShape();

    // The rope itself may not have noticed yet that what it was tied to has gone.
    if (_currentRope && !IsHeld(_currentRope->CurrentConnection()->PointB))
        _currentRope->DestroyConnectionAndReturnToPool();

    const ConnectionPoint hitPoint = ConnectionPoint::FromHit(hit, _skin->AnchorPointNormalOffset());
    // This choice comes after the check above, because destroying the stale rope clears
    // _currentRope through OnHalfRopeDestroyed. Such a shot then counts as a first one and ties a
    // new half rope.
    Rope& rope = _currentRope ? TieWholeRope(hitPoint) : TieHalfRope(hitPoint);

    _ropeConnectionFX->Node().SetPose(hit.point, LookRotation(hit.normal));
    _ropeConnectionFX->Play();
    DestroyPreviewAnchor();
    // The rope is tied by now, but PlayerWeaponController adds it to its set only after this
    // method returns, so a listener cannot yet rely on finding it in CurrentRopes.
    Shooted.Raise();
    sShooted->Raise();
    return rope;
}

Rope& GunComponent::TieHalfRope(const ConnectionPoint& hitPoint) {
    DestroyPreviewAnchor();
    Rope& rope = *_ropes.Get();
    _currentRope = rope;
    rope.ConnectionDestroyed.Subscribe(this, &GunComponent::OnHalfRopeDestroyed);
    rope.SetCurrentSkin(_skin);
    rope.Node().SetPosition(_connectionPoint->Position());
    // A pooled rope may come back from use as a whole rope, which TieWholeRope left attracting.
    rope.SetAttractionEnabled(false);
    rope.Node().MoveToScene(*Node().GetScene());

    const Ref<Connection> connection = rope.MakeConnection(OwnPoint(), hitPoint, /*isFinite=*/false);
    if (!connection) return rope;
    AnchorPoint& anchor = *connection->PointA.ConnectedAnchor;
    SetUpAnchor(anchor, kHalfRopeStage);
    HideBriefly(anchor.DisplayModel());
    return rope;
}

Rope& GunComponent::TieWholeRope(const ConnectionPoint& hitPoint) {
    // Clearing _currentRope and unsubscribing before DestroyConnection keep OnHalfRopeDestroyed
    // out of a planned retie. Only the gun's own subscription goes: the controller's stays, so it
    // drops the rope here and adds it again as its newest.
    Rope& rope = *std::exchange(_currentRope, nullptr);
    // Point B is the first hit, since TieHalfRope puts the muzzle at A. It is copied before the
    // connection that holds it is destroyed.
    const ConnectionPoint firstHit = rope.CurrentConnection()->PointB.OriginalPoint;
    rope.ConnectionDestroyed.UnsubscribeAll(this);
    rope.DestroyConnection();
    rope.MakeConnection(hitPoint, firstHit, /*isFinite=*/true);
    rope.SetAttractionEnabled(true);
    return rope;
}

void GunComponent::OnHalfRopeDestroyed(Rope& rope) {
    rope.ConnectionDestroyed.UnsubscribeAll(this);
    _currentRope = nullptr;
}

ConnectionPoint GunComponent::OwnPoint() const {
    return ConnectionPoint::Static(*_connectionPoint, _connectionPoint->Position(), _connectionPoint->Forward());
}

void GunComponent::TryPrespawnAnchorPoint() {
    if (_currentRope) return;
    DestroyPreviewAnchor();
    if (!_skin->AlwaysShowAnchorPoint() && !ConnectionConfig().ShowAnchorPoint) return;
    _prespawnedAnchorPoint = Rope::CreateAnchor(*_skin, OwnPoint(), /*randomZRotation=*/false);
    SetUpAnchor(*_prespawnedAnchorPoint, kPreviewStage);
}

void GunComponent::SetUpAnchor(AnchorPoint& anchor, int stage) const {
    if (SceneObject* model = _skin->AnchorPointStagesSettings().GetStageInstance(stage)) anchor.SetCustomModel(model);
    anchor.Model().SetLocalScale(Vec3(Rope::GetAnchorPointScale(ConnectionConfig(), *_skin, 0)));
    anchor.Model().SetLocalPose(Vec3(0), Quat());
    anchor.Node().SetLocalPose(Vec3(0), Quat());
}

void GunComponent::HideBriefly(SceneObject& model) {
    // The old state is put back, not plain true, so a model that was already inactive stays so.
    // The Ref is tested later because the anchor may be destroyed within the 0.2 seconds.
    const bool wasActive = model.IsActiveSelf();
    model.SetActive(false);
    DelayedCall::WaitForSeconds(this, kEmptyMuzzleSeconds, [hidden = Ref(model), wasActive] {
        if (hidden) hidden->SetActive(wasActive);
    });
}

void GunComponent::DestroyPreviewAnchor() {
    if (_prespawnedAnchorPoint) Destroy(_prespawnedAnchorPoint->Node());
    _prespawnedAnchorPoint = nullptr;
}

void GunComponent::PlayBlendShape() {
    // Resetting before stopping takes a shape caught halfway back to its start, so a quick second
    // shot does not begin from a bent one.
    _shootTweenHandle.ResetValuesIfAlive();
    _shootTweenHandle.StopIfAlive();
    _shootTweenHandle = Tween::Create(_blendShapeTweenData).AddOnUpdate(this, [this](float progress) {
        _renderer->SetBlendShapeWeight(_shapeIndex, progress * 100);
    });
    _shootTweenHandle.Push();
}

void GunComponent::SetClipIndicatorValue(int ropesLeft) {
    if (_clipIndicator.enabled) _clipIndicator.value->SetText(std::to_string(ropesLeft));
}

}  // namespace game
