/*
 * Chooses where the playtest bot should fasten the other end of a rope, given the point that is
 * already held. ListCandidates gathers visible spots with a worth for what they are, then
 * ChooseAnchor adds the worth of the pull itself, takes off for repeats and returns the best. Both
 * parts are in the same unit, so a valuable target can outweigh a poor pull.
 */
#include "tests/playtest/bot/anchors.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/level_play/hazards/damage_dealer.h"
#include "game/level_play/hazards/fan.h"
#include "game/level_play/pieces/activate_lever.h"
#include "game/level_play/pieces/cage.h"
#include "game/level_play/pieces/drone.h"
#include "game/level_play/sections/level_section.h"

namespace playtest {

namespace {

using namespace game;

// Worth is counted in metres of good pull.
constexpr float kLeverWorth = 12;
constexpr float kHazardWorth = 10;
constexpr float kDroneWorth = 8;
constexpr float kEnemyWorth = 3;
// Taken off for each earlier pull, so an enemy pulled once already falls from 3 to -4 and the bot
// turns to something else.
constexpr float kRepeatCost = 7;
/// A longer rope pulls no better, and may end on another platform.
constexpr float kBestRopeLength = 6;
// Measured along the ground from the player's eye, so height does not make an anchor any safer.
constexpr float kNearestSafeDistance = 5;

struct Candidate {
    Spot spot;
    float worth = 0;
};

/// A spot on each `Piece` of the active section that shows and is `wanted`.
template <class Piece, class Wanted>
std::vector<Spot> SpotsOn(const Sight& sight, Wanted wanted) {
    std::vector<Spot> spots;
    const Ref<LevelSection> section = LevelSection::ActiveSection();
    for (const Piece* piece : Scenes::FindComponents<Piece>()) {
        // Without an active section nothing passes, and the result is empty.
        if (!section || !section->Contains(piece->Node().Position()) || !wanted(*piece)) continue;
        if (std::optional<Spot> spot = sight.On(piece->Node())) spots.push_back(*spot);
    }
    return spots;
}

bool Any(const Component&) {
    return true;
}

std::optional<Spot> FirstOf(const std::vector<Spot>& spots) {
    return spots.empty() ? std::nullopt : std::optional(spots.front());
}

std::vector<Candidate> ListCandidates(const Sight& sight, const Foe* victim, std::span<const Foe> foes) {
    std::vector<Candidate> candidates;
    const auto add = [&](const std::optional<Spot>& spot, float worth) {
        if (spot) candidates.push_back({*spot, worth});
    };
    add(FindLever(sight), kLeverWorth);
    for (const Spot& spot : SpotsOn<DamageDealer>(sight, Any)) add(spot, kHazardWorth);
    for (const Spot& spot : SpotsOn<Fan>(sight, Any)) add(spot, kHazardWorth);
    // A drone is a good end for a rope that holds a victim, but without one it counts against
    // itself by the same amount.
    for (const Spot& spot : SpotsOn<Drone>(sight, Any)) add(spot, victim ? kDroneWorth : -kDroneWorth);
    for (const Foe& foe : foes) {
        // The victim is told apart by address, so it must point into `foes` or it would be offered
        // as its own anchor.
        if (&foe != victim && !foe.IsBeingPulled())
            add(foe.FindGrip(sight), kEnemyWorth - kRepeatCost * float(foe.PullCount()));
    }
    // Plain surfaces on the default layer are worth nothing in themselves, and compete only by the
    // pull they give.
    for (const Spot& spot : sight.Survey()) {
        if (spot.hit.collider->Node().GetLayer() == Layer()) add(spot, 0);
    }
    return candidates;
}

/// A good pull is long, lifts its victim off its feet, and does not bring it to the player.
float PullWorth(const Vec3& eye, const Vec3& held, const Vec3& anchor) {
    // Peaks at 6 for a rope of 6 metres and falls by one for each metre either way: 4 and 8 metres
    // both give 4, and beyond 12 it is negative.
    const float length = kBestRopeLength - std::abs(glm::distance(held, anchor) - kBestRopeLength);
    const float lift = std::clamp(anchor.y - held.y, -2.0f, 2.0f);
    // An anchor 3 metres from the player is 2 short of the safe distance and loses 4 * 2 = 8, more
    // than the best length can give.
    const float danger = std::max(0.0f, kNearestSafeDistance - glm::length(ProjectOnPlane(anchor - eye, kUp)));
    return length + lift - 4 * danger;
}

}  // namespace

std::optional<Spot> ChooseAnchor(const Sight& sight, const Vec3& held, const Foe* victim, std::span<const Foe> foes) {
    std::vector<Candidate> candidates = ListCandidates(sight, victim, foes);
    // Bound by reference, so the sums are written into the candidates that are compared below.
    for (auto& [spot, worth] : candidates) {
        worth += PullWorth(sight.Eye(), held, spot.hit.point);
        if (victim) worth -= kRepeatCost * static_cast<float>(victim->PullsTowards(spot.hit.point));
    }
    if (candidates.empty()) return std::nullopt;
    // Among equals the first listed wins, which puts the lever ahead of the rest.
    return std::ranges::max_element(candidates, {}, &Candidate::worth)->spot;
}

std::optional<Spot> FindLever(const Sight& sight) {
    return FirstOf(SpotsOn<ActivateLever>(sight, [](const ActivateLever& lever) { return !lever.IsPressed(); }));
}

std::optional<Spot> FindCage(const Sight& sight) {
    return FirstOf(SpotsOn<Cage>(sight, [](const Cage& cage) { return !cage.IsDestructed(); }));
}

}  // namespace playtest
