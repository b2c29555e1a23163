/*
 * Finds the properties of the content's data models, by listing or by id. At static initialization
 * it also registers the models' values as a source for the state hash, and the loaded first level
 * as a condition that Boot waits for.
 */
#include "tests/playtest/models.h"

#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "framework/data_model/model/data_model.h"
#include "framework/scene_flow/world_graph_manager.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/state_hash.h"

namespace playtest {
namespace {

using namespace framework;

void AddModelValues(StateHash& hash) {
    for (const DataModelProperty<>* property : ModelProperties()) {
        // A property whose type cannot be saved leaves no trace in the hash.
        if (property->ValueTypeIsValidForSaving()) hash.AddText(StateToText(property->State()));
    }
}

const StateSource kModels{"models", &AddModelValues};
const BootCondition kLevelLoaded{"the first level", [] { return WorldGraphManager::Level->Loaded(); }};

}  // namespace

std::vector<DataModelProperty<>*> ModelProperties() {
    std::vector<DataModelProperty<>*> properties;
    for (const std::string& path : ContentFiles::Current().List("models")) {
        const auto* model = Cast<DataModel>(&Assets::Load(path));
        // An asset in the folder that is no DataModel is passed over.
        if (!model) continue;
        for (const Ref<DataModelMember>& member : *model) {
            if (auto* property = Cast<DataModelProperty<>>(member.Get())) properties.push_back(property);
        }
    }
    return properties;
}

// Lists the models anew on each call and searches in order, so the first of two equal ids wins.
DataModelProperty<>& ModelProperty(std::string_view id) {
    for (DataModelProperty<>* property : ModelProperties()) {
        if (property->GUID() == id) return *property;
    }
    throw Failure("No model has a value with the id {}", id);
}

}  // namespace playtest
