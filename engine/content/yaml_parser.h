#pragma once

#include <string>

#include "engine/types/data_node.h"

namespace engine {

/// Parses one YAML document. Bad syntax, a repeated key, an alias and a second document are each a `ContentFailure`
/// that names `fileName` and the line.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace engine
