#pragma once

#include "game/fighters/rope/anchor_point.h"
#include "game/fighters/rope/connection_point.h"
#include "game/fighters/rope/rope_segment.h"

namespace game {

/// A rope end that is tied.
struct ConnectedPoint {
    ConnectionPoint OriginalPoint;
    Ref<AnchorPoint> ConnectedAnchor;
    /// The segment that holds the anchor, and the joint by which it does.
    Ref<SpringJoint> ConnectedJoint;
    Ref<RopeSegment> ConnectedSegment;
    Ref<game::Rope> Rope;
};

/// One tie of a rope. The rope owns it: a `Ref` to it reads as none once it is untied.
class Connection : public Trackable {
public:
    Connection(const ConnectedPoint& pointA, const ConnectedPoint& pointB, bool isFinite)
        : IsFinite(isFinite), PointA(pointA), PointB(pointB) {}

    /// Both ends are points that the player chose. Otherwise one is still the gun.
    const bool IsFinite;
    const ConnectedPoint PointA;
    const ConnectedPoint PointB;
};

}  // namespace game
