/*
 * Checks a spline path through counts, lengths, positions and directions that can be worked out by
 * hand. Points on a straight line one unit apart make most distances plain numbers. An open path
 * of four or more points uses its first and last only to shape the curve, so it runs from the
 * second to the last but one; a looped path passes through all of them. Lengths depend on the
 * resolution, the number of steps a segment is measured in.
 */
#include "framework/core/paths/path.h"

#include "engine/base/random.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SplinePaths : EngineTest {
    static Path& Through(const std::vector<Vec3>& points) { return Path::Create(Vec3(0), false, points); }
    static Path& Straight(int count) {
        Path& path = Path::Create();
        for (int i = 0; i < count; ++i) path.AddPoint(i, 0, 0, false);
        return path;
    }
    // The first true makes the distance a share of the whole length, the second asks for world
    // space.
    static Vec3 PositionAt(const Path& path, float share) {
        return path.GetPointAtDistance(share, true, true).Position();
    }
};

TEST_F(SplinePaths, CountsAndLengths) {
    const struct {
        int points;
        bool looped;
        int onPath;
        int segments;
        float length;
    } cases[] = {
        {0, false, 0, 0, 0}, {1, true, 1, 0, 0},  {2, false, 2, 1, 1}, {2, true, 2, 2, 2}, {3, false, 2, 1, 1},
        {3, true, 3, 3, 4},  {4, false, 2, 1, 1}, {5, false, 3, 2, 2}, {5, true, 5, 5, 8},
    };
    for (const auto& [points, looped, onPath, segments, length] : cases) {
        const Path& path = Straight(points).SetLooped(looped);
        EXPECT_EQ(std::tuple(path.PointsCountOnPath(), path.SegmentsCount(), path.Length()),
                  std::tuple(onPath, segments, length));
    }
}

TEST_F(SplinePaths, AnOpenPathRepeatsAndALoopedOneGoesRound) {
    LoadObjects(R"(
  - name: track
    position: [0, 10, 0]
    components:
      - Path: {_points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], {_position: [3, 0, 0], _rotation: [0, 40, 0]}, [4, 0, 0]], _resolution: 4})");
    Path& path = At<Path>("track");
    // The path runs from x 1 to x 3, so a share of 0.3 is 1 + 0.6. Beyond 1 it goes on from its
    // end as a shifted copy, which puts 2 at x 5, while a negative share stays at the start.
    for (const auto& [share, x] : {std::pair{-1.0f, 1.0f}, {0.3f, 1.6f}, {0.5f, 2}, {1, 3}, {1.5f, 4}, {2, 5}}) {
        EXPECT_THAT(PositionAt(path, share), IsNear(Vec3(x, 10, 0))) << share;
        EXPECT_THAT(path.GetPointAtDistance(share, true, false).Direction(), IsNear(kRight)) << share;
    }
    // One full pass turns by 40 degrees. Three quarters of the next is the middle of the second
    // segment, where the turn is half of 40, so 60 in total.
    EXPECT_THAT(path.GetPointAtDistance(1.75f, true, true).Rotation(), IsNear(FromEuler({0, 60, 0}), 1e-3f));
    path.SetLooped(true);
    EXPECT_THAT(PositionAt(path, 1.5f), IsNear(PositionAt(path, 0.5f)));
}

TEST_F(SplinePaths, ACurvedPathEndsWhereItsEndPointsAreFacingAlongItsEnds) {
    Path& path = Through({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 2}, {4, 0, 0}}).SetResolution(10);
    path.Node().SetPosition({0, 5, 0});
    // A turned and moved object makes local and world answers differ, so mixing up the two spaces
    // would show.
    path.Node().SetRotation(FromEuler({0, 90, 0}));
    for (const bool global : {false, true}) {
        const PointData start = path.GetPointAtDistance(0, true, global);
        const PointData end = path.GetPointAtDistance(1, true, global);
        EXPECT_THAT(start.Position(), IsNear(path.GetPointOnPathByIndex(0, global).Position())) << global;
        EXPECT_THAT(end.Position(), IsNear(path.GetPointOnPathByIndex(2, global).Position())) << global;
        const auto inSpace = [&](const Vec3& direction) {
            return global ? path.Node().DirectionToWorld(direction) : direction;
        };
        // These two calls number the path's segments 1 and 2 here, while GetSegmentLength counts
        // them from 0.
        EXPECT_THAT(start.Direction(), IsNear(inSpace(path.GetSegmentStartDirection(1)))) << global;
        EXPECT_THAT(end.Direction(), IsNear(inSpace(path.GetSegmentEndDirection(2)))) << global;
    }
}

TEST_F(SplinePaths, EditsKeepTheLengthsRight) {
    Path& path = Straight(6).SetLooped(true).SetResolution(5);
    // Insert, move and remove take turns, so the count goes from 6 to 7 and back and never runs
    // out.
    for (int edit = 0; edit < 60; ++edit) {
        const int index = Random::RangeInt(0, path.PointsCount());
        const Vec3 position = Random::InSphere();
        if (edit % 3 == 0) path.InsertPoint(index, position, true);
        if (edit % 3 == 1) path.SetPoint(index, position, true);
        if (edit % 3 == 2) path.RemovePoint(path.GetPointByIndex(index, true).Position(), true);
        ASSERT_EQ(path.PointsCount(), edit % 3 == 2 ? 6 : 7);
        const float kept = path.Length();
        // Setting the resolution again must not change the length that the edits kept up to date,
        // not even by rounding. The old length is stored first because the call acts on the same
        // path.
        ASSERT_EQ(kept, path.SetResolution(5).Length()) << edit;
    }
}

TEST_F(SplinePaths, NoLengthGivesFiniteAnswers) {
    for (const size_t count : {2, 3, 6}) {
        // All points coincide, so every segment has length 0 and a plain division by it would not
        // give a finite number.
        Path& path = Through(std::vector(count, Vec3(7.3f)));
        path.Optimize();
        for (const float distance : {0.0f, 0.5f, 3.0f, kInfinity}) {
            // The looks with three points use shares and the others use distances, so both ways
            // meet a length of 0, and an infinite distance as well.
            const PointData point = path.GetPointAtDistance(distance, count == 3, true);
            EXPECT_EQ(point.Position(), Vec3(7.3f));
            EXPECT_EQ(point.Direction(), Vec3(0));
        }
    }
}

TEST_F(SplinePaths, MisuseIsNamed) {
    // Each case is a function, so the failure happens inside Guarded, which turns it into a logged
    // error, and not while the table is built. The messages are matched letter by letter.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Straight(0).GetPointByIndex(0, false); }, "does not contain points"},
        {[] { PositionAt(Straight(0), 0); }, "Path \"Path\" does not contain points."},
        {[] { PositionAt(Straight(1), 0); }, "Segment 0 not exist."},
        {[] { Straight(1).GetPointAtDistance(0, 0, true, false); }, "Path does not contain segment 0."},
        {[] { Straight(5).GetSegmentLength(2); }, "Segment 2 not exist."},
        {[] { Straight(5).GetPointOnPathByIndex(3, false); }, "Index can't be greater than end points count."},
        {[] { Straight(5).RemovePointAt(5); }, "RangeFailure"},
        {[] { Path::CreatePolygon(2, 1); }, "Side count can't be less that 3."},
    };
    for (const auto& [misuse, message] : cases) {
        Guarded(misuse);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(SplinePaths, ResolutionIsLimitedOrChosen) {
    Path& line = Straight(5);
    EXPECT_EQ(line.SetResolution(0).Resolution(), 1);
    // Values outside 1 to 100 are brought to the nearest limit without a failure.
    EXPECT_EQ(line.SetResolution(150).Resolution(), 100);
    line.Optimize();
    // Optimize replaces the resolution of 100 left by the line above.
    EXPECT_EQ(line.Resolution(), 16);
    Path& square = Path::CreatePolygon(4, 1);
    square.Optimize();
    EXPECT_EQ(square.Resolution(), 8);
}

TEST_F(SplinePaths, StandardShapes) {
    Path& ring = Path::CreatePolygon(12, 2, {.pivotPosition = kUp});
    // A quarter of the way round from the front lies at the right. The pivot lifts the ring by 1.
    EXPECT_THAT(PositionAt(ring, 0.25f), IsNear(Vec3(2, 1, 0)));
    // The sides are straight at first: twelve chords of 2 * 2 * sin(15 degrees) each. The finer
    // resolution below comes close to the full circle of 4 pi.
    EXPECT_NEAR(ring.Length(), 48 * std::sin(kPi / 12), 1e-4f);
    EXPECT_NEAR(ring.SetResolution(10).Length(), 4 * kPi, 0.02f);

    EXPECT_THAT(PositionAt(Path::CreateArc(4, 3, 5), 0.5f), IsNear(Vec3(0, 0, 3)));

    const Path& wave = Path::CreateWave(2, 0.5f, 2, true);
    // The first crest is the second point on the path, and the wave ends back on its base line at
    // x 4.
    EXPECT_THAT(wave.GetPointOnPathByIndex(1, true).Position(), IsNear(Vec3(0.5f, 0, 2)));
    EXPECT_THAT(PositionAt(wave, 1), IsNear(Vec3(4, 0, 0)));

    const Path& spiral = Path::CreateSpiral(0, 2, 3, 4, false);
    EXPECT_EQ(spiral.PointsCount(), 9);
    EXPECT_THAT(spiral.GetPointOnPathByIndex(4, true).Position(), IsNear(Vec3(0, 0, -3)));
}

}  // namespace
}  // namespace framework
