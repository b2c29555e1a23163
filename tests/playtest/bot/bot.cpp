/*
 * Fights a section by tying ropes, with one tap at most per call of Act. Each call lets time pass,
 * brings the list of foes up to date, then either ties the loose end of a rope already under way
 * or starts a new one. Pulls are noted on the foes when a second end is shot, and those notes
 * decide which foes are left alone for a moment and where later ropes go.
 */
#include "tests/playtest/bot/bot.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "game/fighters/melee/enemy.h"
#include "game/fighters/rope/rope.h"
#include "game/level_play/weapon/gun_component.h"
#include "tests/playtest/bot/anchors.h"

namespace playtest {

namespace {

using namespace game;

constexpr float kSecondsPerShot = 0.4f;
/// In shares of the screen's width.
constexpr float kAimError = 0.008f;
/// Seconds of threat: above the first there is time for a hostage, and below the second no rope is waited for.
constexpr float kSpareTime = 3;
constexpr float kEmergency = 1;

}  // namespace

Bot::Bot(Playthrough& play, Player& player)
    : _play(play), _weapon(player.Node().RequireComponent<PlayerWeaponController>()), _sight(*_weapon) {}

void Bot::Act() {
    _play.Wait(kSecondsPerShot);
    // Comes before the checks below because it also sets `_section`.
    UpdateFoes();
    if (!_section || !_weapon->CanShoot()) return;
    if (const Ref<Rope> rope = _weapon->CurrentGun()->CurrentRope()) return TieSecondEnd(*rope);
    TieFirstEnd();
}

void Bot::UpdateFoes() {
    // The list is built only when the active section changes, so the pulls noted on a foe last as
    // long as the section does.
    if (_section != LevelSection::ActiveSection()) {
        _section = LevelSection::ActiveSection();
        _foes.clear();
        if (!_section) return;
        for (const Ref<Enemy>& enemy : _section->Enemies()) {
            if (enemy) _foes.emplace_back(*enemy->Owner()->Modules().Get<DamagableCharacter>());
        }
    }
    // The dead must go before the sort, since Threat reads the body of each foe that is left.
    std::erase_if(_foes, [](const Foe& foe) { return !foe.IsAlive(); });
    std::ranges::stable_sort(_foes, {}, [&](const Foe& foe) { return foe.Threat(_sight.Eye()); });
}

void Bot::TieFirstEnd() {
    std::optional<Spot> spot = HasTimeToSpare() ? FindCage(_sight) : std::nullopt;
    if (!spot) spot = FindUrgentGrip();
    // A lever may reach those who cannot be seen.
    if (!spot && std::ranges::none_of(_foes, &Foe::IsBeingPulled)) spot = FindLever(_sight);
    if (spot) Shoot(*spot);
}

void Bot::TieSecondEnd(Rope& rope) {
    const ConnectionPoint& held = rope.CurrentConnection()->PointB.OriginalPoint;
    // When the first end has no holder, the eye stands in for its position.
    const Vec3 heldAt = held.Holder() ? held.WorldPoint() : _sight.Eye();
    Foe* victim = FoeOwning(held.Holder());
    const std::optional<Spot> anchor = ChooseAnchor(_sight, heldAt, victim, _foes);
    if (!anchor) return;
    if (victim) victim->NotePull(anchor->hit.point);
    if (Foe* other = FoeOwning(&anchor->hit.collider->Node())) other->NotePull(heldAt);
    Shoot(*anchor);
}

std::optional<Spot> Bot::FindUrgentGrip() const {
    for (const Foe& foe : _foes) {
        // A foe pulled a moment ago is passed over at 1.5 s of threat, but gets another rope at
        // 0.8 s.
        if (foe.IsBeingPulled() && foe.Threat(_sight.Eye()) > kEmergency) continue;
        if (std::optional<Spot> grip = foe.FindGrip(_sight)) return grip;
    }
    return std::nullopt;
}

bool Bot::HasTimeToSpare() const {
    // Also true when no foe is left, so cages are then looked for first.
    return std::ranges::all_of(
        _foes, [&](const Foe& foe) { return foe.IsBeingPulled() || foe.Threat(_sight.Eye()) > kSpareTime; });
}

Foe* Bot::FoeOwning(const SceneObject* part) {
    const auto owner = std::ranges::find_if(_foes, [&](const Foe& foe) { return part && foe.Owns(*part); });
    return owner == _foes.end() ? nullptr : &*owner;
}

void Bot::Shoot(const Spot& spot) {
    // On a screen 1000 pixels wide, the random offset is scaled by 8 pixels.
    _play.Finger().Tap(spot.pixel + _play.Chance().InCircle() * (kAimError * Screen::Size().x));
}

}  // namespace playtest
