/*
 * Tells a member path from a constant by a `#` inside a scalar without spaces.
 */
#include "framework/data_model/references/value_provider.h"

namespace framework {

bool IValueProvider::IsMemberPath(const DataNode& node) {
    // "models/a#B" is a path; "#FF0000" is not, since its mark stands at 0.
    const size_t mark = node.text.find('#');
    return node.IsScalar() && mark != std::string::npos && mark > 0 && mark + 1 < node.text.size() &&
           node.text.find(' ') == std::string::npos;
}

}  // namespace framework
