/*
 * Registers the concrete values, lists and events of models through static objects, whose
 * constructors do the work.
 */
#include "framework/data_model/members/member_types.h"

namespace framework {
namespace {

// These constants are not read anywhere; a new member class needs its own entry in one of the
// three lists.
const RegisterTypes<BoolProperty, IntProperty, LongProperty, FloatProperty, DoubleProperty, StringProperty,
                    SpriteProperty, CameraProperty, ComponentProperty, ObjectProperty, AnimationCurveProperty>
    kProperties;
const RegisterTypes<BoolCollectionProperty, IntCollectionProperty, StringCollectionProperty, SpriteCollectionProperty,
                    ObjectCollectionProperty>
    kLists;
const RegisterTypes<VoidEvent, BoolEvent, IntEvent, FloatEvent, StringEvent> kEvents;

}  // namespace
}  // namespace framework
