#pragma once

#include <string_view>
#include <vector>

#include "framework/data_model/members/data_model_property.h"
#include "tests/playtest/playtest.h"

namespace playtest {

/// The values and lists of the models in the content's "models" folder, in the order of the files and of their members.
std::vector<framework::DataModelProperty<>*> ModelProperties();

/// The one with that id; a `Failure` when there is none.
framework::DataModelProperty<>& ModelProperty(std::string_view id);

}  // namespace playtest
