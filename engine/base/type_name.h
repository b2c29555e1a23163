#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as content and messages write it: no namespaces, nested types joined by a plus sign.
std::string TypeName(const std::type_info& type);

/// The outermost namespace of a type, which is the layer that defines it; empty when it has none.
std::string TypeLibrary(const std::type_info& type);

}  // namespace engine
