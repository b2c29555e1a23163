/*
 * Loads the body mesh of six kinds of character and expects 2500 triangles at most in each.
 */
#include "engine/render/mesh/mesh.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CharacterBudget = EngineTest;

constexpr size_t kTrianglesOfACharacter = 2500;

TEST_F(CharacterBudget, EveryBodyKeepsToItsShareOfAFrame) {
    for (const char* kind : {"robot", "rider", "shield_carrier", "giant", "small", "hostage"}) {
        const Ref<Mesh> body = Assets::Load<Mesh>(std::string("characters/") + kind + "/body");
        // An expectation does not end the test, so one run names every kind that is over.
        EXPECT_LE(body->Data().TriangleCount(), kTrianglesOfACharacter) << kind;
    }
}

}  // namespace
}  // namespace engine
