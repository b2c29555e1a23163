#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/data_model/binding/data_model_bindable.h"

namespace framework {

/// Gives the views on and below its object their model: the definition itself, or a copy of it, so that several
/// instances of one interface can show different data. A nested binder owns its own subtree. Views that use the shared
/// model work without any binder.
class DataModelBinder : public Component {
public:
    using Bindables = std::vector<Ref<IDataModelBindable>>;
    using ModelChangeCallback = Callback<DataModel*, DataModel&>;
    using ModelBindCallback = Callback<DataModel&, const Bindables&>;

    static void Describe(TypeBuilder<DataModelBinder>& type);

    /// Null until the binder has started or been given a model. One given before the start is kept.
    DataModel* CurrentModel() const { return _currentModel.Get(); }
    /// Binds the views and hands the model to the linked binders. It must be the definition or descend from it.
    void SetCurrentModel(DataModel* model);
    DataModel* ModelDefinition() const { return _modelDefinition.Get(); }
    const std::vector<Ref<DataModelBinder>>& LinkedBinders() const { return _linkedBinders; }

    /// Re-points the references of every controlled view at the current model. A failure ends the pass.
    void Bind();
    /// Tells every controlled view that this is its binder.
    void Refresh();
    /// The views on active objects whose nearest binder this is, in hierarchy order. Good until the next walk.
    const Bindables& GetControlledBindables();

    void OnStart() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnDestroy() override { Refresh(); }
    void OnBeforeParentChanged() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void OnChildrenChanged() override { Refresh(); }

    /// With the old model, which may be null, and the new one.
    CallbackList<DataModel*, DataModel&> ModelChanged;
    /// After every complete pass.
    CallbackList<DataModel&, const Bindables&> ModelBinded;

private:
    void CollectControlled(const SceneObject& object);

    Ref<DataModel> _modelDefinition;
    bool _cloneDefinition = false;
    std::vector<Ref<DataModelBinder>> _linkedBinders;

    Ref<DataModel> _currentModel;
    Bindables _bindablesCache;
};

}  // namespace framework
