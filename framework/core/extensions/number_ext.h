#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math/scalar.h"
#include "framework/framework.h"

namespace framework {

/// For floats. The forms that take a variable write the result back as well as returning it.
struct SingleExt {
    static float Clamp(float& value, float min, float max) { return value = ClampNoRef(value, min, max); }
    static float ClampNoRef(float value, float min, float max) { return engine::Clamp(value, min, max); }
    static float Clamp01(float& value) { return Clamp(value, 0, 1); }

    /// A degree below 2 counts as 1.
    static float Root(float value, int degree);
};

/// For integers. The forms that take a variable write the result back as well as returning it.
struct IntegerExt {
    static int Clamp(int& value, int min, int max) { return value = ClampNoRef(value, min, max); }
    static int ClampNoRef(int value, int min, int max) { return engine::Clamp(value, min, max); }
    static int Clamp0(int& value) { return value = Clamp0NoRef(value); }
    static int Clamp0NoRef(int value) { return std::max(value, 0); }
    static int Clamp0(int& value, int max) { return Clamp(value, 0, max); }
    static int Clamp0NoRef(int value, int max) { return ClampNoRef(value, 0, max); }

    /// An index that moves on every `step` values and starts again after `length` moves; 0 when either is 0.
    static int MapAsIndex(int value, int step, int length);

    /// As in "512.0Bytes" and "1.5KB". The largest unit is "PB".
    static std::string FormatAsSize(int64_t bytes);
};

}  // namespace framework
