#pragma once

#include "engine/types/describe.h"
#include "game/game.h"

namespace game {

class Character;
class Connection;
class IRopeAgent;
class Rope;
struct ConnectedPoint;

/// How a rope end looks where it is tied to an agent.
struct ConnectionConfig {
    static void Describe(TypeBuilder<ConnectionConfig>& type);

    /// What an end without an agent uses.
    static ConnectionConfig Default() { return {}; }

    ConnectionConfig() = default;
    ConnectionConfig(bool showAnchorPoint, float width) : ShowAnchorPoint(showAnchorPoint), Width(width) {}
    ConnectionConfig(bool showAnchorPoint, float width, float connectionDepth)
        : ShowAnchorPoint(showAnchorPoint),
          Width(width),
          OverrideConnectionDepth(true),
          ConnectionDepth(connectionDepth) {}

    bool ShowAnchorPoint = true;
    /// The rope's width at this end, which also scales the anchor.
    float Width = 1;
    /// Use `ConnectionDepth` instead of the rope's own default.
    bool OverrideConnectionDepth = false;
    /// How far behind the anchor the drawn rope ends.
    float ConnectionDepth = -1;
};

/// How a rope end finds the agent of the object that it hit.
class IRopeAgentProvider {
public:
    virtual ~IRopeAgentProvider() = default;
    /// May be null.
    virtual IRopeAgent* GetRopetAgent() = 0;
    /// Null unless it is a bone.
    virtual Character* GetBoneOwner() const { return nullptr; }
};

/// Whatever a rope end can hold. During both calls the connection is the rope's current one, and every
/// `RegisterRope` is followed by an `UnregisterRope` with the same values while the agent exists.
class IRopeAgent : public IRopeAgentProvider {
public:
    virtual game::ConnectionConfig ConnectionConfig() const = 0;
    virtual void RegisterRope(Rope& /*rope*/, const Connection& /*connection*/, const ConnectedPoint& /*point*/) {}
    virtual void UnregisterRope(Rope& /*rope*/, const Connection& /*connection*/, const ConnectedPoint& /*point*/) {}

    IRopeAgent* GetRopetAgent() final { return this; }
};

}  // namespace game
