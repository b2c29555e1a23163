/*
 * Ties a rope between two points and unties it again. `MakeConnection` places the links, creates
 * an anchor for each end, springs the outer links to them and then registers with the agents;
 * `DestroyConnection` undoes this. Agents may untie the rope from inside these calls, so
 * `_currentConnection`, `_endsSetUp` and `_isUntying` record how far the work has got.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "game/fighters/rope/rope.h"

namespace game {
namespace {

// An end counts as held only while its holder, its anchor and the anchor's own hold all remain.
bool IsHeld(const ConnectedPoint& point) {
    return point.OriginalPoint.Holder() && point.ConnectedAnchor && point.ConnectedAnchor->IsHeld();
}

}  // namespace

AnchorPoint& Rope::CreateAnchor(const RopeSkin& skin, const ConnectionPoint& point, bool randomZRotation) {
    const Pose pose{point.WorldPoint(), LookRotation(point.Normal)};
    AnchorPoint& anchor = Instantiate(*skin.AnchorPointStagesSettings().BaseTemplate, nullptr, pose);
    anchor.AttachTo(point);
    // Only the model is rolled, about its own z axis, so the anchor node keeps facing along the
    // surface normal.
    anchor.Model().SetLocalRotation(randomZRotation ? AngleAxis(Random::Range(0, 360), kForward) : Quat());
    return anchor;
}

Ref<Connection> Rope::MakeConnection(const ConnectionPoint& a, const ConnectionPoint& b, bool isFinite) {
    if (_currentConnection) throw Failure("Can't create new connection while previous is active");
    LayOutBetween(a.WorldPoint(), b.WorldPoint());
    AnchorPoint& anchorA = CreateAnchor(a, _currentSkin->RandomAnchorLocalZRotation());
    AnchorPoint& anchorB = CreateAnchor(b, _currentSkin->RandomAnchorLocalZRotation());
    RopeSegment& first = GetFirstSegment();
    RopeSegment& last = GetLastSegment();
    first.Connect(anchorA.Rigidbody(), Vec3(0));
    // Must come before `LastJoint` is read below, since that joint may not exist until this call
    // adds it.
    last.ConnectToLastJoint(anchorB.Rigidbody(), Vec3(0));

    const auto connection =
        std::make_shared<Connection>(ConnectedPoint{a, anchorA, first.Joint(), first, this},
                                     ConnectedPoint{b, anchorB, last.LastJoint(), last, this}, isFinite);
    // Made current before the agents are called, because they may look at the rope's connection or
    // untie it.
    _currentConnection = connection;
    _endsSetUp = 0;
    _ropeDeformer->Node().SetLocalRotation(AngleAxis(Random::Range(0, 360), kUp));
    for (Point& end : _points) {
        SetUpEnd(end, *connection);
        // An agent may have untied the rope while registering. The second end is then left alone
        // and the caller gets null.
        if (_currentConnection != connection) return nullptr;
    }
    UpdateLook();
    ConnectionMade->Raise(*this, *connection);
    return connection.get();
}

// A rope that is tied again swings over from where it hangs. One fresh from the pool must not come from anywhere.
void Rope::LayOutBetween(const Vec3& a, const Vec3& b) {
    if (!std::exchange(_isLaidOut, true)) {
        // With a length of 4 and ends at 0 and 8, links 1 to 3 go to 2, 4 and 6. The outer links
        // are then set exactly onto the ends.
        for (int i = 1; i < _length; ++i)
            _chain[i]->Rigidbody().SetPosition(Lerp(a, b, static_cast<float>(i) / _length));
    }
    GetFirstSegment().Rigidbody().SetPosition(a);
    GetLastSegment().Rigidbody().SetPosition(b);
}

void Rope::SetUpEnd(Point& end, const Connection& connection) {
    const ConnectedPoint& point = end.GetConnectedPoint(connection);
    const ConnectionConfig config = point.OriginalPoint.Config();
    end.Width = config.Width;
    end.ConnectionDepth = config.OverrideConnectionDepth ? config.ConnectionDepth : _endPointsDefaultDepth;
    UpdateDynamicWidth();
    point.ConnectedAnchor->Model().SetActive(_currentSkin->AlwaysShowAnchorPoint() || config.ShowAnchorPoint);
    // Counted before the agent is called, so if it unties the rope from inside `RegisterRope`, its
    // own end is still unregistered.
    ++_endsSetUp;
    if (point.OriginalPoint.Agent) point.OriginalPoint.Agent->RegisterRope(*this, connection, point);
}

void Rope::DestroyConnection() {
    if (!_currentConnection) throw Failure("Can't destroy connection, no current connection");
    // An agent may call this again while it is being unregistered. The nested call returns, and
    // the outer one finishes the work.
    if (std::exchange(_isUntying, true)) return;
    // This copy keeps the connection and its points alive until the function ends, even after the
    // member is reset.
    const std::shared_ptr<Connection> connection = _currentConnection;
    for (size_t i = 0; i < _points.size(); ++i) {
        const ConnectedPoint& point = _points[i].GetConnectedPoint(*connection);
        // Only ends that were registered are unregistered: if the first agent unties at once,
        // `_endsSetUp` is 1 and the second agent hears nothing.
        if (const Ref<IRopeAgent> agent = point.OriginalPoint.Agent; agent && i < _endsSetUp) {
            // An agent that fails must not leave the rope half untied.
            Guarded([&] { agent->UnregisterRope(*this, *connection, point); });
        }
        if (point.ConnectedJoint) RopeSegment::Disconnect(*point.ConnectedJoint);
        if (point.ConnectedAnchor) Destroy(point.ConnectedAnchor->Node());
    }
    // Cleared before the event is raised, so a listener sees a free rope and may tie it again.
    _currentConnection.reset();
    _isUntying = false;
    ConnectionDestroyed.Raise(*this);
}

void Rope::DestroyConnectionAndReturnToPool() {
    // Unlike `DestroyConnection`, this does nothing on an untied rope. It also keeps a rope out of
    // the pool while it is still being untied.
    if (!_currentConnection || _isUntying) return;
    DestroyConnection();
    ReturnToPool();
}

// One lost end is enough to release the whole rope.
void Rope::LetGoIfUnheld() {
    if (_currentConnection && !(IsHeld(_currentConnection->PointA) && IsHeld(_currentConnection->PointB)))
        DestroyConnectionAndReturnToPool();
}

}  // namespace game
