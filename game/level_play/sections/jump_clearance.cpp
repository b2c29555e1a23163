#include "game/level_play/sections/jump_clearance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/fighters/character/character.h"
#include "game/fighters/character/damagable_character.h"
#include "game/level_play/sections/transition_path.h"

namespace game {

namespace {

const RegisterTypes<JumpClearance> kTypes;

/// Metres between two looks along the path.
constexpr float kPathStep = 0.5f;

/// The object that goes with the body: the whole of a dead character, or the free body itself. None for a body
/// that is held, that a living character is made of or that carries one.
SceneObject* LoosePieceOf(Rigidbody& body) {
    if (body.IsKinematic()) return nullptr;
    if (auto* character = body.Node().GetComponentInParents<Character>()) {
        auto* damagable = character->Modules().Get<DamagableCharacter>();
        return damagable && damagable->Dead() ? &character->Node() : nullptr;
    }
    if (body.Node().GetComponentInChildren<Character>()) return nullptr;
    return &body.Node();
}

}  // namespace

void JumpClearance::Describe(TypeBuilder<JumpClearance>& type) {
    type.Field("_mask", &JumpClearance::_mask);
    type.Field("_pathRadius", &JumpClearance::_pathRadius);
    type.Field("_pathDepth", &JumpClearance::_pathDepth);
    type.Field("_landingReach", &JumpClearance::_landingReach);
    type.Field("_landingRadius", &JumpClearance::_landingRadius);
    type.Field("_shrinkDuration", &JumpClearance::_shrinkDuration);
}

std::vector<SceneObject*> JumpClearance::LoosePieces(const TransitionPath& path, const Quat& landingRotation) const {
    std::vector<SceneObject*> pieces;
    const float length = path.Path.Length();
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kPathStep)));
    for (int step = 0; step <= steps; ++step) {
        const Vec3 point = path.Path.PointAtTime(static_cast<float>(step) / steps);
        for (float depth = 0; depth <= _pathDepth; depth += std::max(_pathRadius, kPathStep)) {
            CollectNear(point - kUp * depth, _pathRadius, pieces);
        }
    }
    const Vec3 landing = path.Path.PointAtTime(1);
    CollectNear(landing + landingRotation * kForward * _landingReach, _landingRadius, pieces);
    return pieces;
}

void JumpClearance::Clear(const TransitionPath& path, const Quat& landingRotation) {
    for (SceneObject* piece : LoosePieces(path, landingRotation)) ShrinkAway(*piece);
}

void JumpClearance::CollectNear(const Vec3& center, float radius, std::vector<SceneObject*>& pieces) const {
    std::array<Collider*, 64> buffer{};
    for (Collider* collider : Physics::FindOverlaps(center, radius, buffer, _mask)) {
        Rigidbody* body = collider->AttachedBody();
        SceneObject* piece = body ? LoosePieceOf(*body) : nullptr;
        if (piece && std::ranges::find(pieces, piece) == pieces.end()) pieces.push_back(piece);
    }
}

void JumpClearance::ShrinkAway(SceneObject& piece) {
    // Held still, nothing is shoved by it or drops off it on the way down. Each body shrinks where it lies: a dead
    // character's object need not be anywhere near its bones.
    for (Collider* collider : piece.GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    Shrinking& shrinking = _shrinking.emplace_back(Shrinking{&piece, {}, 0});
    for (Rigidbody* body : piece.GetComponentsInChildren<Rigidbody>()) {
        body->SetKinematic(true);
        shrinking.parts.emplace_back(&body->Node(), body->Node().LocalScale());
    }
}

void JumpClearance::OnFrame() {
    for (Shrinking& shrinking : _shrinking) {
        shrinking.seconds += Time::Delta();
        const float left = std::max(0.f, 1 - shrinking.seconds / _shrinkDuration);
        for (const auto& [part, scale] : shrinking.parts) {
            if (part) part->SetLocalScale(scale * left);
        }
        if (left == 0 && shrinking.piece) shrinking.piece->SetActive(false);
    }
    std::erase_if(_shrinking, [&](const Shrinking& shrinking) { return shrinking.seconds >= _shrinkDuration; });
}

}  // namespace game
