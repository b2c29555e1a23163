#pragma once

#include "engine/base/run_scoped.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

/// The base of a component `T` of which one may exist: the object of any further one is destroyed.
template <class T>
class ComponentSingleton : public Component {
public:
    static void Describe(TypeBuilder<ComponentSingleton>& type) {
        type.Field("persistent", &ComponentSingleton::persistent);
    }

    static bool IsOnScene() { return bool(*instance); }

    void OnCreate() override { TryBecomeInstance(); }
    void OnDestroy() override {
        if (instance->Get() == this) *instance = nullptr;
    }

    static inline RunScoped<Ref<T>> instance;

protected:
    /// For a subclass's own `OnCreate`. False when there is an instance already, and this object is on its way out.
    bool TryBecomeInstance() {
        if (IsOnScene()) {
            Destroy(Node());
            return false;
        }
        *instance = static_cast<T*>(this);
        if (persistent) Node().KeepAcrossScenes();
        return true;
    }

    /// Whether the instance's object survives scene loads.
    bool persistent = false;
};

}  // namespace framework
