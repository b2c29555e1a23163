/*
 * Spawns rigid rope pieces at tied ends and gives them the material of the rope's skin. The
 * overloads of `TrySpawn` fill in missing placement and end in the first one, which alone asks the
 * skin whether pieces are wanted. The end must have its rope set, and its anchor too where that
 * serves as parent.
 */
#include "game/fighters/rope/static_rope_mesh.h"

#include "engine/base/random.h"
#include "engine/scene/instantiate.h"
#include "game/fighters/rope/rope.h"

namespace game {
namespace {

const RegisterTypes<StaticRopeMesh> kTypes;

}  // namespace

void StaticRopeMesh::Describe(TypeBuilder<StaticRopeMesh>& type) {
    type.Field("_renderer", &StaticRopeMesh::_renderer);
}

void StaticRopeMesh::ApplySkin(const RopeSkin& skin) {
    // Looked up once and kept. Inactive children count, so a piece that starts hidden can still be
    // given a skin.
    if (!_renderer) _renderer = Node().GetComponentInChildren<Renderer>(Search::IncludeInactive);
    _renderer->SetSharedMaterial(skin.StaticMeshesMaterial());
}

void StaticRopeMesh::ApplySkin(const Rope& rope) {
    ApplySkin(*rope.CurrentSkin());
}

namespace Extenstions {

StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point, const Quat& worldRotation,
                         const Vec3& position, SceneObject& parent) {
    if (!point.Rope->CurrentSkin()->SpawnStaticMeshes()) return nullptr;
    // `mesh` must not be null here; `TrySpawnSmallMesh` checks its own before coming this far.
    StaticRopeMesh& piece = Instantiate(*mesh, &parent, Pose{position, worldRotation});
    piece.ApplySkin(*point.Rope);
    return &piece;
}

StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point, SceneObject& parent) {
    return TrySpawn(mesh, point, LookRotation(Random::InSphere()), parent.Position(), parent);
}

StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point) {
    // The piece becomes a child of the anchor's node, which `DestroyConnection` destroys.
    return TrySpawn(mesh, point, point.ConnectedAnchor->Node());
}

StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point, const Quat& worldRotation) {
    // Placed at the original point rather than at the anchor's position, though the anchor is
    // still its parent.
    return TrySpawn(mesh, point, worldRotation, point.OriginalPoint.WorldPoint(), point.ConnectedAnchor->Node());
}

StaticRopeMesh* TrySpawnSmallMesh(const ConnectedPoint& point) {
    const Ref<StaticRopeMesh> mesh = point.Rope->CurrentSkin()->SmallStaticMesh();
    return mesh ? TrySpawn(mesh, point) : nullptr;
}

}  // namespace Extenstions

}  // namespace game
