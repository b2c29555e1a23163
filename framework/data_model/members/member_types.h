/*
 * Gives plain class names to the member templates for particular types. The classes take their
 * behaviour from the templates, apart from the event without a payload, which has to state its own
 * type.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture/texture.h"
#include "framework/data_model/members/data_model_collection_property.h"
#include "framework/data_model/members/data_model_event.h"

// What the files of models are made of. Flags, numbers, texts and lists of them can be saved.

namespace framework {

// With neither `_value` nor `_defaultValue` in content it starts as false, as the number members
// start at 0.
class BoolProperty final : public DataModelProperty<bool> {};
class IntProperty final : public DataModelProperty<int> {};
class LongProperty final : public DataModelProperty<int64_t> {};
class FloatProperty final : public DataModelProperty<float> {};
class DoubleProperty final : public DataModelProperty<double> {};
class StringProperty final : public DataModelProperty<std::string> {};
// For a type that cannot be saved, `SaveState()` is false even with `_saveState` set, and reading
// the state throws.
class SpriteProperty final : public DataModelProperty<Ref<Texture>> {};
class CameraProperty final : public DataModelProperty<Ref<Camera>> {};
class ComponentProperty final : public DataModelProperty<Ref<Component>> {};
class ObjectProperty final : public DataModelProperty<Ref<Object>> {};
class AnimationCurveProperty final : public DataModelProperty<Curve> {};

class BoolCollectionProperty final : public DataModelCollectionProperty<bool> {};
// Its `GenericType()` is int, as for `IntProperty`, so that type alone does not tell a list from a
// single value.
class IntCollectionProperty final : public DataModelCollectionProperty<int> {};
class StringCollectionProperty final : public DataModelCollectionProperty<std::string> {};
class SpriteCollectionProperty final : public DataModelCollectionProperty<Ref<Texture>> {};
class ObjectCollectionProperty final : public DataModelCollectionProperty<Ref<Object>> {};

class VoidEvent final : public DataModelEvent<> {
public:
    // `DataModelEvent<>` leaves this abstract, because the events with a payload derive from it
    // and report the payload's type.
    MemberType GenericType() const override { return MemberType::Of<void>(); }
};
class BoolEvent final : public DataModelEvent<bool> {};
// `Invoke(3)` reaches the listeners of `GenericInvoked` first and then those of `Invoked`.
class IntEvent final : public DataModelEvent<int> {};
class FloatEvent final : public DataModelEvent<float> {};
class StringEvent final : public DataModelEvent<std::string> {};

}  // namespace framework
