/*
 * Hands a reference written in code to the reader that content uses, as a node whose file is
 * "<code>".
 */
#include "engine/content/assets.h"

#include "engine/content/reference_reader.h"

namespace engine {

Object& Assets::Resolve(std::string_view reference, const WantedType& wanted) {
    static const DataNode kCode{.file = std::make_shared<const std::string>("<code>")};
    return ReferenceReader().ResolveReference(kCode.ScalarHere(reference), wanted);
}

}  // namespace engine
