#pragma once

#include "engine/physics/physics.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

class Character;

/// Where a rope end is to be tied: on a body, which it then pulls, or on an object that physics does not move.
struct ConnectionPoint {
    /// Both may be null.
    struct FoundAgent {
        IRopeAgent* agent = nullptr;
        game::Character* character = nullptr;
    };

    ConnectionPoint() = default;
    /// Needs a body or a parent.
    ConnectionPoint(const Vec3& worldPoint, Ref<engine::Rigidbody> rigidbody, Ref<SceneObject> parent,
                    const Vec3& normal, Ref<IRopeAgent> agent, Ref<game::Character> character);

    /// These three look up the agent and the character.
    static ConnectionPoint Static(SceneObject& parent, const Vec3& worldPosition, const Vec3& normal);
    static ConnectionPoint Dynamic(engine::Rigidbody& rigidbody, const Vec3& worldPosition, const Vec3& normal);
    /// `normalOffset` lifts the point off the surface.
    static ConnectionPoint FromHit(const CastHit& hit, float normalOffset);

    /// Asks the nearest provider on or above `target`. There is a character only when that provider is a bone.
    static FoundAgent GetRopeAgent(const SceneObject& target);

    /// The body's object or the parent; null once that has been destroyed.
    SceneObject* Holder() const;
    /// Where the point is now. A `NullFailure` without a holder.
    Vec3 WorldPoint() const;
    /// What the agent asks for, or the default.
    ConnectionConfig Config() const { return Agent ? Agent->ConnectionConfig() : ConnectionConfig::Default(); }

    /// In the holder's space.
    Vec3 LocalPoint;
    Ref<IRopeAgent> Agent;
    Ref<game::Character> Character;
    bool IsDynamic = false;
    Ref<engine::Rigidbody> Rigidbody;
    /// In world space, as it was given. The anchor faces along it.
    Vec3 Normal;
    Ref<SceneObject> Parent;
};

}  // namespace game
