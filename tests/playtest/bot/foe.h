#pragma once

#include <vector>

#include "game/fighters/character/damagable_character.h"
#include "tests/playtest/bot/sight.h"

namespace playtest {

/// An enemy as the bot sees it, and what the bot has tried on it so far.
class Foe {
public:
    explicit Foe(game::DamagableCharacter& body) : _body(body) {}

    bool IsAlive() const { return _body && !_body->Dead(); }
    Vec3 Position() const { return _body->GetDamagablePosition(); }
    /// Whether the object is part of it, or of what it carries.
    bool Owns(const SceneObject& part) const { return part.IsWithin(_body->Node()); }

    /// Roughly the seconds until it does harm.
    float Threat(const Vec3& eye) const;
    /// A rope has just been tied to it, and is worth waiting for.
    bool IsBeingPulled() const;

    /// Where to tie the next rope: its shield, else its head, and after ropes that did nothing, other parts.
    std::optional<Spot> FindGrip(const Sight& sight) const;

    void NotePull(const Vec3& anchor);
    int PullCount() const { return static_cast<int>(_anchors.size()); }
    /// How many of its ropes were tied near that point.
    int PullsTowards(const Vec3& anchor) const;

private:
    const SceneObject* HeldShield() const;

    Ref<game::DamagableCharacter> _body;
    std::vector<Vec3> _anchors;
    double _lastPullTime = 0;
};

}  // namespace playtest
