#pragma once

#include "engine/scene/component.h"
#include "engine/types/call_list.h"
#include "framework/data_model/references/property.h"

namespace framework {

/// Keeps its object the only one of its kind, the kind being named by a model's property that holds the instance.
class ModularSingleton : public Component {
public:
    static void Describe(TypeBuilder<ModularSingleton>& type);

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Whether the instance's object survives scene loads.
    bool _persistent = false;
    Property<Ref<Component>> _identifier;
    /// Raised by the one that becomes the instance.
    CallList<> _onInitialize;
};

}  // namespace framework
