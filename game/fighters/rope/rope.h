#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "framework/core/pools/pool_element.h"
#include "game/fighters/rope/connection.h"
#include "game/fighters/rope/rope_skin.h"

namespace game {

/// A pooled chain of sprung bodies between two anchors. It never gets shorter: it pulls because its springs stiffen
/// while attraction is enabled. When the holder of an end is destroyed or deactivated, the rope unties itself and goes
/// back to its pool, so whoever keeps one listens to `ConnectionDestroyed`.
class Rope : public PoolElementBehaviour {
public:
    using RopeCallback = Callback<Rope&>;
    using ConnectionCallback = Callback<Rope&, const Connection&>;

    /// How one end is drawn.
    struct Point {
        const ConnectedPoint& GetConnectedPoint(const Connection& connection) const {
            return TimeAtRope == 0 ? connection.PointA : connection.PointB;
        }
        float GetFinalConnectionDepth(const Rope& rope) const {
            return rope.CurrentSkin()->DontUseConnectionsDepth() ? 0 : ConnectionDepth;
        }

        /// 0 for end A and 1 for end B.
        float TimeAtRope = 0;
        float Width = 1;
        /// How far behind its anchor the drawn rope ends.
        float ConnectionDepth = 0;
    };

    static void Describe(TypeBuilder<Rope>& type);

    /// Ties both ends and tells their agents; a failure while it is tied already. None if an agent unties it at once.
    Ref<Connection> MakeConnection(const ConnectionPoint& a, const ConnectionPoint& b, bool isFinite);
    /// A failure when it is not tied.
    void DestroyConnection();
    /// Does nothing when it is not tied.
    void DestroyConnectionAndReturnToPool();
    /// Null when it is not tied.
    Connection* CurrentConnection() const { return _currentConnection.get(); }
    bool IsFiniteConnection() const { return _currentConnection && _currentConnection->IsFinite; }

    /// The pull builds up while this is on, and stays as it is while it is off.
    bool AttractionEnabled() const { return _attractionEnabled; }
    void SetAttractionEnabled(bool enabled) { _attractionEnabled = enabled; }

    /// A new anchor of the skin, fixed at `point`. The caller destroys its object.
    static AnchorPoint& CreateAnchor(const RopeSkin& skin, const ConnectionPoint& point, bool randomZRotation);
    AnchorPoint& CreateAnchor(const ConnectionPoint& point, bool randomZRotation) const {
        return CreateAnchor(*_currentSkin, point, randomZRotation);
    }
    /// The size of an anchor's model at `t` along a rope, for an end of that config.
    static float GetAnchorPointScale(const ConnectionConfig& config, const RopeSkin& skin, float t);

    /// The segments after the start segment.
    int Length() const { return _length; }
    void SetLength(int length);
    int FullLength() const { return _length + 1; }
    int RenderLength() const { return _length + 3; }
    /// From end A to end B.
    std::span<const Ref<RopeSegment>> EnumerateSegments() const { return _chain; }
    RopeSegment& GetFirstSegment() const { return *_startSegment; }
    RopeSegment& GetLastSegment() const { return *_chain.back(); }

    const Point& PointA() const { return _points[0]; }
    const Point& PointB() const { return _points[1]; }
    std::span<const Point> EnumeratePoints() const { return _points; }

    Ref<RopeSkin> CurrentSkin() const { return _currentSkin; }
    void SetCurrentSkin(Ref<RopeSkin> skin);
    const Curve& CurrentWidthCurve() const;
    float CurrentWidthMultiplier() const;
    float GetRopeWidthAtTime(float t) const { return CurrentWidthCurve().Evaluate(t) * CurrentWidthMultiplier(); }
    MeshRenderer& Renderer() const { return *_ropeRenderer; }
    /// End A, every segment and end B in world space, as they are at this moment, also between physics steps.
    static std::span<const Vec3> GetRenderPositions(Rope& rope);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnGetInPool() override;
    void OnReleaseInPool() override;

    /// The connection is gone by then.
    CallbackList<Rope&> ConnectionDestroyed;
    CallbackList<Rope&> LengthChanged;
    CallbackList<Rope&> SkinChanged;
    static inline RunScoped<CallbackList<Rope&, const Connection&>> ConnectionMade;

private:
    // rope.cpp
    Vec3 SegmentStep() const { return {0, 0, -_distanceBetweenSegments}; }
    void AddSegment();
    void UpdateLength();
    ForcesConfig AdvanceForces();

    // rope_tying.cpp
    void LayOutBetween(const Vec3& a, const Vec3& b);
    void SetUpEnd(Point& end, const Connection& connection);
    void LetGoIfUnheld();

    // rope_look.cpp
    size_t RenderIndex(const Point& end) const { return end.TimeAtRope == 0 ? 0 : _renderPositions.size() - 1; }
    Vec3 NextRenderPoint(const Point& end) const { return _renderPositions[end.TimeAtRope == 0 ? 1 : FullLength()]; }
    void UpdateRenderPositions();
    void UpdateDynamicWidth();
    void UpdateAnchorModels();
    void UpdateLook();

    Ref<LatticeDeformer> _ropeDeformer;
    Ref<RopeSegment> _startSegment;
    Ref<SceneObject> _ropeModel;
    Ref<RopeSegment> _segmentTemplate;
    float _3dWidthMutliplier = 0.5f;
    int _startLength = 10;
    float _distanceBetweenSegments = 1;
    float _endPointsDefaultDepth = 0.25f;
    float _widthAtCenter = 0.5f;
    ForcesConfig _attractionConfig;
    ForcesConfig _noAttractionConfig;
    /// Blend from slack to pulling over time, rather than switch.
    bool _useContiniousAttraction = true;
    /// Progress a second.
    float _continiousAttractionLerpSpeed = 0.5f;
    Curve _continiousAttractionCurve = Curve::Linear(0, 0, 1, 1);
    Ref<RopeSkin> _defaultSkin;

    int _length = 0;
    /// The start segment and all after it.
    std::vector<Ref<RopeSegment>> _chain;
    bool _attractionEnabled = true;
    float _attractionProgress = 0;
    /// Whether the segments hang where this use of the rope left them.
    bool _isLaidOut = false;

    /// Shared with the calls that tell agents, who may untie the rope.
    std::shared_ptr<Connection> _currentConnection;
    size_t _endsSetUp = 0;
    bool _isUntying = false;
    std::array<Point, 2> _points{{{.TimeAtRope = 0}, {.TimeAtRope = 1}}};

    Ref<RopeSkin> _currentSkin;
    Ref<CustomRopeBehaviour> _customBehaviour;
    Ref<MeshRenderer> _ropeRenderer;
    Ref<Mesh> _defaultMesh;
    Curve _dynamicWidthCurve;
    std::vector<Vec3> _renderPositions;
};

}  // namespace game
