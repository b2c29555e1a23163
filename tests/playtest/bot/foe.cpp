/*
 * Judges how soon an enemy does harm and where a rope should take hold of it. Every pull noted
 * adds an anchor and restarts a timer. The number of anchors shifts the order in which body parts
 * are tried, their positions tell how often a direction has been used, and the timer says whether
 * the last rope still deserves time to work.
 */
#include "tests/playtest/bot/foe.h"

#include <algorithm>
#include <array>

#include "engine/scene/time.h"
#include "game/fighters/equipment/detachable_equipment.h"
#include "game/fighters/equipment/shield.h"
#include "game/fighters/glider/glider_character_controller.h"
#include "game/fighters/ragdoll/active_ragdoll.h"

namespace playtest {

namespace {

using namespace game;

constexpr float kWalkSpeed = 1;
constexpr float kBlowReach = 2;
/// A rider can hurt from where it is, but not at once and not much.
constexpr float kRiderThreat = 3.5f;
/// One that has been knocked about comes on more slowly.
constexpr float kRagdollSlowness = 1.5f;
constexpr float kSecondsForARopeToWork = 1.8f;
constexpr float kSameAnchorDistance = 1.5f;

/// In order of preference. The head comes twice, since the first rope may only take a helmet off.
constexpr std::array kGrips{HumanoidBone::Head,          HumanoidBone::Head, HumanoidBone::LeftLowerLeg,
                            HumanoidBone::RightLowerArm, HumanoidBone::Head, HumanoidBone::RightLowerLeg,
                            HumanoidBone::LeftLowerArm,  HumanoidBone::Hips};

}  // namespace

float Foe::Threat(const Vec3& eye) const {
    const auto* rider = _body->Owner()->Modules().Get<GliderCharacterController>();
    if (rider && rider->IsRiding()) return kRiderThreat;
    // Height is ignored. At 5 units away this gives (5 - 2) / 1 = 3 s, or 4.5 s for a ragdoll
    // under physics; within reach it is negative, which sorts the foe to the front.
    const float seconds = (glm::length(ProjectOnPlane(Position() - eye, kUp)) - kBlowReach) / kWalkSpeed;
    return _body->Ragdoll()->PhysicsEnabled() ? seconds * kRagdollSlowness : seconds;
}

bool Foe::IsBeingPulled() const {
    // All three must hold, so a foe counts as free again once its ropes are gone, even before 1.8
    // s are over.
    return _body->ConnectedRopesCount() > 0 && !_anchors.empty() &&
           Time::Now() - _lastPullTime < kSecondsForARopeToWork;
}

const SceneObject* Foe::HeldShield() const {
    const Shield* shield = _body->Node().GetComponentInChildren<Shield>();
    return shield && !shield->Equipment().IsDetached() ? &shield->Node() : nullptr;
}

std::optional<Spot> Foe::FindGrip(const Sight& sight) const {
    // While a shield is held nothing else is tried, even if no part of the shield shows.
    if (const SceneObject* shield = HeldShield()) return sight.On(*shield);
    const RigController& rig = _body->Ragdoll()->PhysicsRig();
    for (size_t i = 0; i < kGrips.size(); ++i) {
        // After two pulls the search starts at index 2, the left lower leg, and wraps round until
        // all eight entries have been tried. Bones the rig lacks are skipped.
        const Bone* bone = rig.TryGetBone(kGrips[(_anchors.size() + i) % kGrips.size()]);
        if (std::optional<Spot> spot = bone ? sight.On(*bone->Node) : std::nullopt) return spot;
    }
    return std::nullopt;
}

void Foe::NotePull(const Vec3& anchor) {
    _anchors.push_back(anchor);
    _lastPullTime = Time::Now();
}

int Foe::PullsTowards(const Vec3& anchor) const {
    const auto isNear = [&](const Vec3& tried) { return glm::distance(tried, anchor) < kSameAnchorDistance; };
    return static_cast<int>(std::ranges::count_if(_anchors, isNear));
}

}  // namespace playtest
