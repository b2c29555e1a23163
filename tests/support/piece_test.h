#pragma once

#include "tests/support/game_test.h"
#include "tests/support/robots.h"

namespace game {

/// Play with the shipped level pieces and robots, without a section.
class PieceTest : public GameTest {
public:
    using enum HumanoidBone;
    using Robot = robots::Robot;

    /// A copy of a template that has started. `more` adds keys to its entry, as in a scene.
    SceneObject& Place(std::string_view path, const Vec3& at, std::string_view more = "") {
        const std::string name = fmt::format("placed_{}", ++_placedCount);
        LoadObjects(
            fmt::format("- {{name: {}, from: {}, position: [{}, {}, {}], {}}}", name, path, at.x, at.y, at.z, more));
        RunFrames(3);
        return At(name);
    }

    /// Facing the player.
    Robot PlaceRobot(const Vec3& at, std::string_view path = "characters/robot") {
        return {Place(path, at, "rotation: [0, 180, 0]")};
    }

    /// As a section does when its fight begins.
    static void Activate(const SceneObject& object) {
        for (ILevelActor* actor : object.GetComponentsInChildren<ILevelActor>()) actor->OnActorActivated();
    }

    static Vec3 ChestOf(const Robot& robot) { return robot.Rig().TryGetBone(Chest)->Node->PointToWorld({0, 0.2f, 0}); }
    bool Dies(const Robot& robot, float seconds) {
        return RunUntil([&] { return robot.Health().Dead(); }, seconds);
    }

    /// The ropes that are out of their pool.
    static std::vector<Rope*> Ropes() { return Scenes::FindComponents<Rope>(); }

private:
    int _placedCount = 0;
};

}  // namespace game
