#pragma once

#include "engine/render/renderers/renderer.h"
#include "game/fighters/rope/connection.h"

namespace game {

class RopeSkin;

/// A rigid piece of rope, such as the knot on a limb or the coil round a saw.
class StaticRopeMesh : public Component {
public:
    static void Describe(TypeBuilder<StaticRopeMesh>& type);

    void ApplySkin(const RopeSkin& skin);
    void ApplySkin(const Rope& rope);

private:
    /// By default the first on or below the piece.
    Ref<Renderer> _renderer;
};

/// `TrySpawn` copies `mesh` for a tied end and gives it the rope's skin. It returns null when that skin leaves no
/// pieces.
namespace Extenstions {

StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point, const Quat& worldRotation,
                         const Vec3& position, SceneObject& parent);
/// At `parent`, turned at random.
StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point, SceneObject& parent);
/// At the end's anchor, turned at random. It goes when the end is untied, as does the next.
StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point);
StaticRopeMesh* TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point, const Quat& worldRotation);
/// The skin's small piece at the end's anchor; null too when the skin has none.
StaticRopeMesh* TrySpawnSmallMesh(const ConnectedPoint& point);

}  // namespace Extenstions

}  // namespace game
