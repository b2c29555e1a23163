/*
 * Checks that a path's points are relative to its object: halfway to z = 4, raised by 2, is (0, 2,
 * 2). Without points, the path is the object's position.
 */
#include "engine/scene/path_component.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using AuthoredPath = EngineTest;

TEST_F(AuthoredPath, IsSampledWhereItsObjectStands) {
    LoadObjects("[{name: way, position: [0, 2, 0], components: [{PathComponent: {_points: [0, [0, 0, 4]]}}]}]");
    PathComponent& way = At<PathComponent>("way");
    EXPECT_THAT(way.Sample().PointAtTime(0.5f), IsNear(Vec3(0, 2, 2)));
    way.SetPoints({});
    EXPECT_EQ(way.Sample().PointAtTime(1), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace engine
