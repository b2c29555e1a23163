/*
 * Lays one style over another through a list of member pointers, which has to name each field that
 * should carry over.
 */
#include "engine/devui/style/element_style.h"

namespace engine {

void ElementStyle::Apply(const ElementStyle& later) {
    // Tests whether a field is set, not its value, so a later `hidden` of false or `grow` of 0
    // still takes over.
    const auto take = [&](auto... fields) { ((this->*fields = later.*fields ? later.*fields : this->*fields), ...); };
    using S = ElementStyle;
    take(&S::hidden, &S::flow, &S::grow, &S::minWidth, &S::minHeight, &S::padding, &S::gap);
    take(&S::background, &S::radius, &S::borderColor, &S::textColor, &S::textSize, &S::textAlignment);
}

}  // namespace engine
