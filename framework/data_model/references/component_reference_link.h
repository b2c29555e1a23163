#pragma once

#include "engine/scene/component.h"
#include "framework/data_model/references/property.h"

namespace framework {

/// Publishes a component into a model's property, where a `ComponentReference` in any scene finds it.
class ComponentReferenceLink : public Component {
public:
    static void Describe(TypeBuilder<ComponentReferenceLink>& type);

    void SetReference() { _source.SetValue(_target); }

    void OnEnable() override;

private:
    void FillEmptyTarget();

    /// Left out, it is the first other component of the link's object.
    Ref<Component> _target;
    Property<Ref<Component>> _source;
    /// Publish whenever the link is enabled.
    bool _autoReference = true;
};

}  // namespace framework
