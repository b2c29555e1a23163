#pragma once

#include <functional>

#include "engine/base/math/gradient.h"
#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

// The goals that module factories take. Each converts from what it can be made of.

/// A fixed vector, or one that a getter gives at every use. The getter must not outlive what it captures: capture
/// `Ref`s.
class VectorSource {
public:
    using Getter = std::function<Vec3()>;

    VectorSource(const Vec3& value = {}) : _staticValue(value) {}
    explicit VectorSource(Getter getter);

protected:
    Vec3 Read() const { return _dynamicValueGetter ? _dynamicValueGetter() : _staticValue; }

private:
    Vec3 _staticValue;
    Getter _dynamicValueGetter;
};

/// A position. One made from an object follows it while it moves.
class PositionAggregator : public VectorSource {
public:
    using VectorSource::VectorSource;
    PositionAggregator(const SceneObject& object) : PositionAggregator(FromTransform(object)) {}

    static PositionAggregator FromTransform(const SceneObject& object);
    static PositionAggregator FromTransformLocal(const SceneObject& object);

    Vec3 Value() const { return Read(); }
};

/// A rotation, kept as Euler angles in degrees. One made from an object follows it while it turns.
class RotationAggregator : public VectorSource {
public:
    using VectorSource::VectorSource;
    RotationAggregator(const Quat& rotation) : VectorSource(ToEuler(rotation)) {}

    static RotationAggregator FromTransform(const SceneObject& object);
    static RotationAggregator FromTransformLocal(const SceneObject& object);

    Vec3 VectorValue() const { return Read(); }
    Quat QuaternionValue() const { return FromEuler(Read()); }
};

class ScaleAggregator {
public:
    ScaleAggregator(const Vec3& value) : _value(value) {}
    ScaleAggregator(float uniform) : _value(uniform) {}

    const Vec3& Value() const { return _value; }

private:
    Vec3 _value;
};

/// A colour to end at, or a gradient to run through.
class ColorAggregator {
public:
    enum class ColorMode { Color, Gradient };

    ColorAggregator(const Color& color) : _color(color) {}
    ColorAggregator(Gradient gradient) : _gradient(std::move(gradient)), _colorMode(ColorMode::Gradient) {}

    const Color& GetColor() const { return _color; }
    /// Null for a plain colour.
    const Gradient* GetGradientIfPossible() const { return _colorMode == ColorMode::Gradient ? &_gradient : nullptr; }

private:
    Color _color;
    Gradient _gradient;
    ColorMode _colorMode = ColorMode::Color;
};

}  // namespace framework
