#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/modules/module_interfaces.h"

namespace framework {

/// The base of a `TOwner`'s modules. The owner starts it even if it is disabled or inactive, and so possibly before
/// its own `OnCreate`.
template <class TOwner>
class ModuleBehaviour : public Component, public IModule<TOwner> {
public:
    Ref<TOwner> Owner() const override { return _owner; }

    void Init(const Ref<TOwner>& owner) final {
        _owner = owner;
        Init();
    }

protected:
    /// The owner is set. Its other modules can be found, but may not have had their own `Init` yet.
    virtual void Init() = 0;

private:
    Ref<TOwner> _owner;
};

}  // namespace framework
