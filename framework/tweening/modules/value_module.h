#pragma once

#include <functional>

#include "engine/base/math/scalar.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Takes any value from what its getter gives at activation to a goal, through its setter:
/// `ValueModule<float>::Get(&Time::Scale, &Time::SetScale, &Lerp<float>, 0)`.
template <class T>
class ValueModule final : public TweenModule<ValueModule<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerper = std::function<T(const T& from, const T& to, float progress)>;

    /// Give `owner` when the functions capture an object: once it is gone the tween fails instead of calling them.
    static PooledModule<ValueModule> Get(Getter getter, Setter setter, Lerper lerper, T value,
                                         const Trackable* owner = nullptr) {
        if (!getter || !setter || !lerper) throw NullFailure("A value module needs a getter, a setter and a lerper");
        PooledModule<ValueModule> module = ValueModule::GetInstance();
        module->_getter = std::move(getter);
        module->_setter = std::move(setter);
        module->_lerper = std::move(lerper);
        module->_value = std::move(value);
        module->_owner = owner;
        return module;
    }

    void OnUpdate(float tweenProgress) override {
        RequireOwner();
        _setter(_lerper(_fromValue, _toValue, tweenProgress));
    }

    void CopyValuesTo(ValueModule& to) const override {
        to._getter = _getter;
        to._setter = _setter;
        to._lerper = _lerper;
        to._value = _value;
        to._owner = _owner;
    }

private:
    void Activate() override {
        RequireOwner();
        _fromValue = _getter();
        _toValue = _value;
    }

    void RequireOwner() const {
        if (!_owner && _owner.Id() != Identity{}) throw NullFailure("The owner of a tweened value has been destroyed");
    }

    Getter _getter;
    Setter _setter;
    Lerper _lerper;
    T _value{};
    Ref<const Trackable> _owner;

    T _fromValue{};
    T _toValue{};
};

}  // namespace framework
