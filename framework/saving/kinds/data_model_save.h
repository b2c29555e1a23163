#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "framework/data_model/model/data_model.h"
#include "framework/saving/kinds/adaptable_save.h"

namespace framework {

/// The states of data models, each under its model's id. A model that the file lacks takes its default state.
class DataModelSave : public AdaptableSave {
public:
    static void Describe(TypeBuilder<DataModelSave>& type);

    /// Saved after the listed models, but not restored unless `LoadModel` is asked to.
    OrderedSet<Ref<DataModel>> RuntimeModels;

    std::vector<DataModel*> EnumerateModels() const;
    /// Gives the model its state from the entries held, through its notifying setters.
    void LoadModel(DataModel& model) const;

    void LoadDefault() override { Deserialize({}); }
    /// Two models with one id are an `ArgumentFailure`.
    const RuntimeData& Serialize() override;
    void Deserialize(RuntimeData entries) override;

private:
    std::vector<Ref<DataModel>> _models;
};

}  // namespace framework
