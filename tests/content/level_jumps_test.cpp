#include <algorithm>
#include <map>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "game/fighters/character/character.h"
#include "game/fighters/melee/enemy.h"
#include "game/level_play/sections/section_transition.h"
#include "tests/content/shipped_levels.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

/// How far along the line from the eye over the gun a piece must stay while the player jumps, and how wide that line
/// spreads: by 0.18 of the way it has come, which is about the gun's width where the gun is.
constexpr float kReach = 4.5f;
constexpr float kSpread = 0.18f;

struct Piece {
    std::string name;
    const MeshRenderer* renderer;
};

/// The pieces of a section: what has a body of its own, as a lever, a ram or a spike wall has, and is not a
/// character. The kit's walls and floors are the section's, and the jump is made to go over them.
std::vector<Piece> PiecesOf(const LevelSection& section) {
    std::vector<Piece> pieces;
    for (SceneObject& child : section.Node().Children()) {
        if (child.GetComponentInChildren<Character>() || !child.GetComponentInChildren<Rigidbody>()) continue;
        for (MeshRenderer* renderer : child.GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->SharedMesh())
                pieces.push_back({fmt::format("{}/{}", section.Name(), child.Name()), renderer});
        }
    }
    return pieces;
}

/// From a point to a renderer's box, as the box is turned.
float DistanceTo(const MeshRenderer& renderer, const Vec3& point) {
    const Mat4& toWorld = renderer.Node().LocalToWorld();
    const Vec3 local = Vec3(glm::inverse(toWorld) * Vec4(point, 1));
    const Vec3 closest = renderer.SharedMesh()->Data().bounds.ClosestPoint(local);
    return glm::distance(Vec3(toWorld * Vec4(closest, 1)), point);
}

/// How far along the line from the eye over the gun the piece is first met; `kReach` when not before that.
float DepthOnGunLine(const MeshRenderer& piece, const Vec3& eye, const Vec3& gun) {
    if (DistanceTo(piece, eye) > 2 * kReach) return kReach;
    const Vec3 along = glm::normalize(gun - eye);
    for (float depth = 0.5f; depth < kReach; depth += 0.25f) {
        if (DistanceTo(piece, eye + along * depth) < depth * kSpread) return depth;
    }
    return kReach;
}

class LevelJumps : public LevelTest {
public:
    static Vec3 GunPosition() {
        for (MeshRenderer* renderer : ThePlayer().Node().GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->Node().Name() == "glove") return renderer->WorldBounds().center;
        }
        throw Failure("The player holds no gun");
    }

    /// Clears the active section at once and follows the jump to the next, frame by frame. What stands in its own
    /// section or the next, nearer the eye along the gun's line than `kReach`, is reported once, at its nearest.
    void CheckJump(const std::string& level, const LevelSection& from, const LevelSection& to) {
        std::vector<Piece> pieces = PiecesOf(from);
        std::ranges::copy(PiecesOf(to), std::back_inserter(pieces));
        for (const Ref<Enemy>& enemy : from.Enemies()) {
            if (enemy) enemy->Node().RequireComponent<DamagableCharacter>().TakeDamage(Damage::Infinity());
        }
        const SceneObject& eye = Scenes::FindComponent<Camera>()->Node();
        std::map<std::string, float> nearest;
        for (int frame = 0; !to.Active(); ++frame) {
            ASSERT_LT(frame, 600) << level << ": no landing on " << to.Name();
            RunFrames(1, 1.f / 30);
            for (const auto& [name, renderer] : pieces) {
                const float depth = DepthOnGunLine(*renderer, eye.Position(), GunPosition());
                if (depth < kReach) nearest[name] = std::min(depth, nearest.contains(name) ? nearest[name] : kReach);
            }
        }
        for (const auto& [name, depth] : nearest) {
            ADD_FAILURE() << level << ": the jump from " << from.Name() << " passes " << name << " " << depth
                          << " along the line over the gun";
        }
    }
};

// The view leaves each section over the gun, which hides the bottom right of the screen. A lever, ram or spike wall
// that the take-off passes close below is seen through the gun, as if the jump went through it.
TEST_F(LevelJumps, NoPieceCrossesTheGunAsThePlayerJumps) {
    for (const std::string& level : ShippedLevels()) {
        BootLevel(ShippedLevelSections(level));
        BeginLevel();
        RunFrames(10);
        for (Ref<LevelSection> section = LevelSection::ActiveSection(); section && section->Transition().Valid();) {
            const Ref<LevelSection> next = section->Transition().ConnectedSection();
            CheckJump(level, *section, *next);
            section = next;
        }
    }
}

}  // namespace
}  // namespace game
