/*
 * Makes the component known to the type system; its three described fields are all it has, with no
 * callback overridden.
 */
#include "framework/data_model/components/collider_filler.h"

namespace framework {
namespace {

const RegisterTypes<ColliderFiller> kTypes;

}  // namespace

void ColliderFiller::Describe(TypeBuilder<ColliderFiller>& type) {
    type.Field("colliders", &ColliderFiller::colliders);
    type.Field("color", &ColliderFiller::color);
    type.Field("drawType", &ColliderFiller::drawType);
}

}  // namespace framework
