/*
 * Takes a model, points the views at it and passes it on to the linked binders. Starting and
 * `SetCurrentModel` both end in `Bind`, which works on a fresh walk of the hierarchy. `Refresh`
 * uses the same walk but only assigns the binder, and leaves the references as they are.
 */
#include "framework/data_model/binding/data_model_binder.h"

#include "engine/scene/scene_object.h"
#include "framework/data_model/binding/binding_util.h"

namespace framework {
namespace {

const RegisterTypes<DataModelBinder> kTypes;

}  // namespace

void DataModelBinder::Describe(TypeBuilder<DataModelBinder>& type) {
    type.ExecutionOrder(-100);
    type.Field("_modelDefinition", &DataModelBinder::_modelDefinition);
    type.Field("_cloneDefinition", &DataModelBinder::_cloneDefinition);
    type.Field("_linkedBinders", &DataModelBinder::_linkedBinders);
    // The fields' earlier names still load.
    type.Field("_modelDefenition", &DataModelBinder::_modelDefinition);
    type.Field("_cloneDefenition", &DataModelBinder::_cloneDefinition);
    type.Method("Bind", &DataModelBinder::Bind);
}

void DataModelBinder::OnStart() {
    // A linking binder that started earlier has handed its model over, perhaps while these views were inactive.
    if (_currentModel) return Bind();
    SetCurrentModel(_cloneDefinition ? &_modelDefinition->Clone() : _modelDefinition.Get());
}

void DataModelBinder::SetCurrentModel(DataModel* model) {
    // This also ends the round when binders link to each other: the model is stored before it is
    // handed on, so the second visit stops here. A start with neither a model nor a definition
    // stops here too.
    if (_currentModel == model) return;
    if (!_modelDefinition) throw Failure("Model defenition not defined");
    if (!model) throw NullFailure("The model of {} cannot be set to none", ToString());
    if (!model->ClonedFrom(*_modelDefinition)) {
        throw Failure("{} in not cloned from defenition model {}", model->ToString(), _modelDefinition->ToString());
    }

    // Stored before `Bind`, which reads the model from this field.
    DataModel* oldModel = std::exchange(_currentModel, model).Get();
    Bind();
    for (const Ref<DataModelBinder>& linked : _linkedBinders) {
        if (linked) linked->SetCurrentModel(CurrentModel());
    }
    ModelChanged.Raise(oldModel, *model);
}

void DataModelBinder::Bind() {
    // A copy, because a view that switches an object on or off starts another walk.
    const Bindables views = GetControlledBindables();
    DataModel& model = *_currentModel;
    for (const Ref<IDataModelBindable>& view : views) {
        if (!view) continue;
        view->BeforeModelBinded();
        // The references move between the two calls, so unsubscribing still sees the old members
        // and subscribing sees the new ones.
        model.Bind(BindingUtil::GetAllReferences(*view));
        view->AfterModelBinded();
    }
    ModelBinded.Raise(model, views);
}

void DataModelBinder::Refresh() {
    // This loops over the cache itself, so `SetBinder` must not start another walk.
    for (const Ref<IDataModelBindable>& view : GetControlledBindables()) view->SetBinder(this);
}

const DataModelBinder::Bindables& DataModelBinder::GetControlledBindables() {
    _bindablesCache.clear();
    CollectControlled(Node());
    return _bindablesCache;
}

void DataModelBinder::CollectControlled(const SceneObject& object) {
    const DataModelBinder* binder = object.GetComponent<DataModelBinder>();
    // An inactive object or a foreign binder cuts off its whole subtree, active children included.
    if (!object.IsActive() || (binder && binder != this)) return;
    object.CollectComponents<IDataModelBindable>(_bindablesCache);
    for (const SceneObject& child : object.Children()) CollectControlled(child);
}

}  // namespace framework
