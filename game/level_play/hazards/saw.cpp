/*
 * Gives each registered rope end a coil under the hub, or shows its anchor's model when there is
 * no coil to copy. Coils are kept by rope, so that unregistering a rope can destroy them.
 */
#include "game/level_play/hazards/saw.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "game/fighters/rope/rope.h"
#include "game/fighters/rope/static_rope_mesh.h"

namespace game {
namespace {

const RegisterTypes<Saw> kTypes;

}  // namespace

void Saw::Describe(TypeBuilder<Saw>& type) {
    type.Field("_rotationRopeMesh", &Saw::_rotationRopeMesh);
    type.Field("_rotationalGumModelsParent", &Saw::_rotationalGumModelsParent);
}

void Saw::RegisterRope(Rope& rope, const Connection&, const ConnectedPoint& point) {
    const RopeSkin& skin = *rope.CurrentSkin();
    const Ref<StaticRopeMesh> coilTemplate = skin.OverrideSawStaticMesh() ? skin.SawStaticMesh() : _rotationRopeMesh;
    point.ConnectedAnchor->DisplayModel().SetActive(!coilTemplate);
    if (!coilTemplate) return;

    SceneObject& hub = *_rotationalGumModelsParent;
    StaticRopeMesh& coil = Instantiate(*coilTemplate, &hub);
    coil.ApplySkin(skin);
    Vec3 position = coil.Node().LocalPosition();
    // Just x comes from the rope's contact point, in the hub's space; y and z stay the template's,
    // which keeps the coil centred.
    position.x = hub.PointToLocal(point.OriginalPoint.WorldPoint()).x;
    coil.Node().SetLocalPosition(position);
    _ropes[rope].push_back(coil);
}

void Saw::UnregisterRope(Rope& rope, const Connection&, const ConnectedPoint&) {
    const auto* coils = _ropes.Find(rope);
    if (!coils) return;
    // Takes down all the rope's coils at once, so a second call for it finds nothing.
    for (const Ref<StaticRopeMesh>& coil : *coils) {
        if (coil) Destroy(coil->Node());
    }
    _ropes.Remove(rope);
}

}  // namespace game
