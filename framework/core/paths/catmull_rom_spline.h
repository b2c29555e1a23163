#pragma once

#include "engine/base/math/vector.h"
#include "framework/framework.h"

namespace framework {

struct CatmullRomSpline {
    /// The uniform spline from `startPoint` at t = 0 to `endPoint` at t = 1.
    static Vec3 CalculatePoint(float t, const Vec3& startControlPoint, const Vec3& startPoint, const Vec3& endPoint,
                               const Vec3& endControlPoint) {
        const Vec3 linear = endPoint - startControlPoint;
        const Vec3 square = 2.0f * startControlPoint - 5.0f * startPoint + 4.0f * endPoint - endControlPoint;
        const Vec3 cube = 3.0f * startPoint - startControlPoint - 3.0f * endPoint + endControlPoint;
        return 0.5f * (2.0f * startPoint + linear * t + square * (t * t) + cube * (t * t * t));
    }
};

}  // namespace framework
