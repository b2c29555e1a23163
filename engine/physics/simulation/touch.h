#pragma once

#include <array>
#include <cstdint>

#include "engine/base/ref.h"
#include "engine/physics/collision.h"

namespace engine::simulation {

/// Two shapes that touched, or overlapped where one is a trigger, at some moment of a step.
struct Touch {
    /// Made of the two serials; names the pair from step to step.
    uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool isTrigger = false;
    /// Neither shape has stirred.
    bool isResting = false;
    /// Of `b` against `a`, before the solver answered the touch.
    Vec3 relativeVelocity;
    /// As `a` feels them, the deepest first.
    std::array<ContactPoint, 4> contacts;
    size_t contactCount = 0;
};

}  // namespace engine::simulation
