/*
 * Builds the rope's chain of segments and drives its forces. Length changes go through
 * UpdateLength, which adds or removes segments at the tail, resizes the render buffer and lattice
 * to match, and then tells listeners. Each physics step checks that the ends are still held before
 * it applies the forces, and the late frame repeats that check before it updates the look. The
 * pool hooks clear the pull, motion and layout left by the previous use.
 */
#include "game/fighters/rope/rope.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/time.h"

namespace game {
namespace {

const RegisterTypes<Rope> kTypes;

}  // namespace

void Rope::Describe(TypeBuilder<Rope>& type) {
    type.Base<PoolElementBehaviour>();
    type.Field("_ropeDeformer", &Rope::_ropeDeformer);
    type.Field("_startSegment", &Rope::_startSegment);
    type.Field("_ropeModel", &Rope::_ropeModel);
    type.Field("_segmentTemplate", &Rope::_segmentTemplate);
    type.Field("_3dWidthMutliplier", &Rope::_3dWidthMutliplier);
    type.Field("_startLength", &Rope::_startLength);
    type.Field("_distanceBetweenSegments", &Rope::_distanceBetweenSegments);
    type.Field("_endPointsDefaultDepth", &Rope::_endPointsDefaultDepth);
    type.Field("_widthAtCenter", &Rope::_widthAtCenter);
    type.Field("_attractionConfig", &Rope::_attractionConfig);
    type.Field("_noAttractionConfig", &Rope::_noAttractionConfig);
    type.Field("_useContiniousAttraction", &Rope::_useContiniousAttraction);
    type.Field("_continiousAttractionLerpSpeed", &Rope::_continiousAttractionLerpSpeed);
    type.Field("_continiousAttractionCurve", &Rope::_continiousAttractionCurve);
    type.Field("_defaultSkin", &Rope::_defaultSkin);
}

void Rope::OnCreate() {
    _ropeRenderer = _ropeModel->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    _defaultMesh = _ropeRenderer->SharedMesh();
    for (Point& end : _points) end.ConnectionDepth = _endPointsDefaultDepth;
    UpdateDynamicWidth();
    // The chain needs its start segment before UpdateLength, since AddSegment builds on the last
    // one. That segment has no predecessor, so its own joint is disconnected.
    _chain = {_startSegment};
    RopeSegment::Disconnect(_startSegment->Joint());
    _length = std::max(_startLength, 0);
    UpdateLength();
    // Comes last, so listeners to SkinChanged find the chain and render buffer already at their
    // starting size.
    SetCurrentSkin(_defaultSkin);
}

void Rope::SetLength(int length) {
    if (length < 0) throw RangeFailure("A rope cannot have {} segments", length);
    // Stores the new length and compares the old one, so setting the same length again rebuilds
    // nothing and raises no event.
    if (std::exchange(_length, length) != length) UpdateLength();
}

void Rope::UpdateLength() {
    // A length of 10 means 11 segments in the chain, counting the start segment, and 13 render
    // positions, counting both ends.
    _renderPositions.assign(RenderLength(), Vec3(0));
    while (std::ssize(_chain) < FullLength()) AddSegment();
    // The object is destroyed before its entry is popped, while GetLastSegment still finds it.
    // FullLength is at least 1, so the start segment stays.
    for (; std::ssize(_chain) > FullLength(); _chain.pop_back()) Destroy(GetLastSegment().Node());
    // The row count must equal the number of render positions, or UpdateDeformer throws.
    _ropeDeformer->GenerateControlPoints({2, RenderLength(), 2});
    LengthChanged.Raise(*this);
}

void Rope::AddSegment() {
    const RopeSegment& last = GetLastSegment();
    // The step is taken in the last segment's own space, so the chain grows on in the direction
    // that segment faces.
    const Pose pose{last.Node().PointToWorld(SegmentStep()), last.Node().Rotation()};
    RopeSegment& segment = Instantiate(*_segmentTemplate, &Node(), pose);
    // Runs before the segment joins the chain, so the first one added is number 0.
    segment.Node().SetName(fmt::format("rope_segment_{}", _chain.size() - 1));
    segment.Connect(last.Rigidbody(), SegmentStep());
    _chain.emplace_back(segment);
}

void Rope::OnPhysicsStep() {
    LetGoIfUnheld();
    const ForcesConfig forces = AdvanceForces();
    for (const Ref<RopeSegment>& segment : _chain) {
        forces.Apply(segment->Rigidbody(), segment->Joint());
        segment->Joint().SetAnchor(SegmentStep());
        // This joint is optional, unlike the one above, hence the null check.
        if (SpringJoint* lastJoint = segment->LastJoint()) forces.Apply(segment->Rigidbody(), *lastJoint);
    }
}

ForcesConfig Rope::AdvanceForces() {
    if (!_useContiniousAttraction) return _attractionEnabled ? _attractionConfig : _noAttractionConfig;
    // Progress grows by speed times step: at 0.5 a second, full pull takes two seconds. The clamp
    // holds it at 1 from then on.
    if (_attractionEnabled) _attractionProgress += Time::FixedStep() * _continiousAttractionLerpSpeed;
    _attractionProgress = Clamp01(_attractionProgress);
    return ForcesConfig::Lerp(_noAttractionConfig, _attractionConfig,
                              _continiousAttractionCurve.Evaluate(_attractionProgress));
}

// Late, so that an end follows a gun that animation has moved.
void Rope::OnLateFrame() {
    LetGoIfUnheld();
    UpdateLook();
}

void Rope::OnGetInPool() {
    _attractionProgress = 0;
}

void Rope::OnReleaseInPool() {
    Vec3 position(0);
    // Lines the segments up again from the local origin and stops them, so old motion does not
    // carry into the next use. With a spacing of 1 they sit at z = 0, -1, -2 and so on.
    for (const Ref<RopeSegment>& segment : _chain) {
        segment->Rigidbody().SetVelocity(Vec3(0));
        segment->Node().SetLocalPosition(position);
        position += SegmentStep();
    }
    _isLaidOut = false;
}

}  // namespace game
