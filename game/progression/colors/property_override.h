/*
 * Lets code handle overrides of different value types through one base, PropertyOverride<>, by
 * passing values as std::any. The middle template stores the typed value and does the boxing, and
 * the final classes know which material getter and setter to call. Applying goes from the stored
 * value through Value to the material; loading goes from the material through GetValue back into
 * the stored value.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"
#include "framework/data_model/values/boxed_value.h"
#include "game/game.h"

namespace game {

// The void default makes PropertyOverride<> name the untyped base, which is specialised first
// because the general template derives from it.
template <class T = void>
class PropertyOverride;

/// A value for one named property of a material. Values cross this interface boxed (see `Box`).
template <>
class PropertyOverride<> {
public:
    static void Describe(TypeBuilder<PropertyOverride>& type) {
        type.Name("PropertyOverride").Field("_shaderPropertyPath", &PropertyOverride::_shaderPropertyPath);
    }

    virtual ~PropertyOverride() = default;

    bool IsMatch(std::string_view searchString) const { return searchString == _shaderPropertyPath; }
    virtual std::any Value() const = 0;
    /// A value of another type is a `CastFailure`.
    virtual void SetValue(const std::any& value) = 0;
    virtual std::any GetValue(const Material& material) const = 0;
    // Unlike the one-argument SetValue, this writes to the material and leaves the stored value
    // alone, hence const.
    virtual void SetValue(Material& material, const std::any& value) const = 0;
    virtual const std::type_info& GetGenericType() const = 0;

    void ApplyValueToMaterial(Material& material) const { SetValue(material, Value()); }
    void LoadValueFromMaterial(const Material& material) { SetValue(GetValue(material)); }

protected:
    explicit PropertyOverride(std::string shaderPropertyPath) : _shaderPropertyPath(std::move(shaderPropertyPath)) {}

    std::string _shaderPropertyPath;
};

template <class T>
class PropertyOverride : public PropertyOverride<> {
public:
    static void Describe(TypeBuilder<PropertyOverride>& type) {
        // The base is described too, so the property name is kept along with the value.
        type.template Base<PropertyOverride<>>().Field("_value", &PropertyOverride::_value);
    }

    using PropertyOverride<>::SetValue;
    std::any Value() const final { return framework::Box(_value); }
    // Unbox runs before the assignment, so a value of the wrong type throws and leaves the old one
    // in place.
    void SetValue(const std::any& value) final { _value = Unbox<T>(value); }
    const std::type_info& GetGenericType() const final { return typeid(T); }

protected:
    PropertyOverride(std::string shaderPropertyPath, T value)
        : PropertyOverride<>(std::move(shaderPropertyPath)), _value(std::move(value)) {}

private:
    T _value;
};

class ColorOverride final : public PropertyOverride<Color> {
public:
    // Until it is given another value, this paints opaque red.
    ColorOverride() : PropertyOverride("_Color", {1, 0, 0, 1}) {}

    using PropertyOverride::SetValue;
    std::any GetValue(const Material& material) const override { return material.GetColor(_shaderPropertyPath); }
    // Overriding this overload would hide the one-argument SetValue from callers of this class;
    // the using declaration above keeps both visible.
    void SetValue(Material& material, const std::any& value) const override {
        material.SetColor(_shaderPropertyPath, Unbox<Color>(value));
    }
};

class TextureOverride final : public PropertyOverride<Ref<Texture>> {
public:
    // A null texture is not treated as unset: applying the override makes no check for it before
    // the write.
    TextureOverride() : PropertyOverride("_MainTex", nullptr) {}

    using PropertyOverride::SetValue;
    std::any GetValue(const Material& material) const override {
        return framework::Box(material.GetTexture(_shaderPropertyPath));
    }
    void SetValue(Material& material, const std::any& value) const override {
        material.SetTexture(_shaderPropertyPath, Unbox<Ref<Texture>>(value));
    }
};

}  // namespace game
