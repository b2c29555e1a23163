#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/physics_rigs.h"

namespace engine {

class PhysicsTest : public EngineTest {
public:
    static constexpr float kGravity = 9.81f;

    /// Runs that much time in frames of one step, and leaves the objects at their true poses, not blended ones.
    void Simulate(float seconds) {
        // Just short of the next step, the blend is all but complete.
        if (Time::FrameCount() == 0) RunFrames(1, Time::FixedStep() * 0.9995f);
        RunFrames(RoundToInt(seconds / Time::FixedStep()), Time::FixedStep());
    }

    static void AddFloor() { rigs::AddWall({0, -0.5f, 0}, {80, 1, 80}); }

    /// A cube of one metre and one kilogram.
    static Rigidbody& AddCrate(const Vec3& position) {
        Rigidbody& body = rigs::AddBody(position, 1);
        body.Node().AddComponent<BoxCollider>();
        return body;
    }
};

}  // namespace engine
