#include "game/fighters/rope/anchor_point.h"

#include "engine/physics/joints/fixed_joint.h"
#include "engine/scene/destroy.h"
#include "game/fighters/rope/connection_point.h"

namespace game {

/// Counts an object's deactivations, because a pool can take it back and hand it out again between two frames.
class HolderWatch : public Component {
public:
    static HolderWatch& On(SceneObject& holder) {
        HolderWatch* watch = holder.GetComponent<HolderWatch>();
        return watch ? *watch : holder.AddComponent<HolderWatch>();
    }

    int Deactivations() const { return _deactivations; }
    void OnDisable() override { ++_deactivations; }

private:
    int _deactivations = 0;
};

namespace {

const RegisterTypes<AnchorPoint> kTypes;

}  // namespace

void AnchorPoint::Describe(TypeBuilder<AnchorPoint>& type) {
    type.Field("_model", &AnchorPoint::_model);
    type.Field("_customModel", &AnchorPoint::_customModel);
}

void AnchorPoint::OnCreate() {
    _rigidbody = Node().RequireComponent<engine::Rigidbody>();
}

void AnchorPoint::SetCustomModel(Ref<SceneObject> model) {
    if (_customModel != model) Destroy(_customModel);
    if (model) {
        model->SetParent(&Node(), Keep::LocalPose);
        model->SetLocalPose(Vec3(0), Quat());
    }
    _customModel = model;
    _model->SetActive(!model);
}

void AnchorPoint::AttachTo(const ConnectionPoint& point) {
    const Ref<SceneObject> holder = point.Holder();
    _holder = HolderWatch::On(*holder);
    _holderDeactivations = _holder->Deactivations();
    if (point.IsDynamic) {
        // The pivot stays at the anchor's own centre: one far from so light a body would let it wobble.
        Node().AddComponent<FixedJoint>().SetConnectedBody(point.Rigidbody.Get());
        _rigidbody->SetVelocity(point.Rigidbody->Velocity());
    } else {
        _rigidbody->SetKinematic(true);
        Node().SetParent(holder.Get(), Keep::WorldPose);
    }
}

bool AnchorPoint::IsHeld() const {
    return _holder && _holder->IsActiveAndEnabled() && _holder->Deactivations() == _holderDeactivations;
}

}  // namespace game
