#pragma once

#include "engine/base/math/bounds.h"
#include "framework/framework.h"

namespace framework {

struct BoundsExt {
    /// True when all of `other` lies in `box`.
    static bool Encapsulates(const Bounds& box, const Bounds& other) {
        return box.Contains(other.Min()) && box.Contains(other.Max());
    }
};

}  // namespace framework
