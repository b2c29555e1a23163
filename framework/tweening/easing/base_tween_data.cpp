/*
 * Binds the stored timing keys to their fields.
 */
#include "framework/tweening/easing/base_tween_data.h"

namespace framework {

void BaseTweenData::Describe(TypeBuilder<BaseTweenData>& type) {
    type.Field("delay", &BaseTweenData::delay);
    type.Field("duration", &BaseTweenData::duration);
    type.Field("ease", &BaseTweenData::ease);
    type.Field("maxLoopsCount", &BaseTweenData::maxLoopsCount);
    type.Field("loopType", &BaseTweenData::loopType);
    type.Field("ignoreTimescale", &BaseTweenData::ignoreTimescale);
    // A bare 0.3 sets the duration and leaves the rest at their defaults, such as no delay and
    // `LoopType::None`.
    type.Shorthand("duration");
}

}  // namespace framework
