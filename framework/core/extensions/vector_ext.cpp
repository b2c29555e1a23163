/*
 * Formats vectors and evaluates curves through nested interpolation.
 */
#include "framework/core/extensions/vector_ext.h"

#include "engine/base/text/number_format.h"

namespace framework {

std::string VectorExt::ToString(const Vec3& vector, int digits) {
    return FormatFixed(vector.x, digits) + " " + FormatFixed(vector.y, digits) + " " + FormatFixed(vector.z, digits);
}

Vec3 VectorExt::ParabolaUclamped(const Vec3& start, const Vec3& highest, const Vec3& end, float t) {
    // At t = 0.5 this weighs start and end by a quarter each and highest by half, so heights 0, 4
    // and 0 give 2.
    return LerpUnclamped(LerpUnclamped(start, highest, t), LerpUnclamped(highest, end, t), t);
}

Vec3 VectorExt::Parabola(const Vec3& start, const Vec3& highest, const Vec3& end, float t) {
    return ParabolaUclamped(start, highest, end, Clamp01(t));
}

}  // namespace framework
