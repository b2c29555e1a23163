#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math/bounds.h"
#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/base/math/gradient.h"
#include "engine/base/math/rect.h"
#include "engine/base/math/rotation.h"
#include "engine/types/data_node.h"
#include "engine/types/enum_names.h"

namespace engine {

// How plain values are written in content. Any other copyable type that holds no references becomes storable by
// declaring an overload of `ReadValue` beside it.

/// "true" or "false".
void ReadValue(bool& value, const DataNode& node);
/// Decimal. Floats may also be "inf" or "-inf".
void ReadValue(int& value, const DataNode& node);
void ReadValue(uint32_t& value, const DataNode& node);
void ReadValue(int64_t& value, const DataNode& node);
void ReadValue(float& value, const DataNode& node);
void ReadValue(double& value, const DataNode& node);
void ReadValue(std::string& value, const DataNode& node);
/// [x, y, ...], one number for all, or {y: 2} to change some.
void ReadValue(Vec2& value, const DataNode& node);
void ReadValue(Vec3& value, const DataNode& node);
void ReadValue(Vec4& value, const DataNode& node);
void ReadValue(Vec2i& value, const DataNode& node);
/// Euler angles in degrees.
void ReadValue(Quat& value, const DataNode& node);
/// "#RRGGBB" or "#RRGGBBAA" (in quotes, or it is a comment), or [r, g, b] or [r, g, b, a].
void ReadValue(Color& value, const DataNode& node);
/// [x, y, width, height].
void ReadValue(Rect& value, const DataNode& node);
/// [centre, size].
void ReadValue(Bounds& value, const DataNode& node);
/// One number for a constant, or a list of keys. A key is a value (such keys spread evenly over 0..1) or [time, value],
/// which are joined by straight lines, or [time, value, inTangent, outTangent].
void ReadValue(Curve& value, const DataNode& node);
/// One colour, or a list of keys. A key is a colour (such keys spread evenly over 0..1) or [time, colour].
void ReadValue(Gradient& value, const DataNode& node);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(Enum& value, const DataNode& node) {
    value = static_cast<Enum>(ReadEnumValue(EnumNames<Enum>(), node));
}

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadValue(value, node);
    return value;
}

}  // namespace engine
