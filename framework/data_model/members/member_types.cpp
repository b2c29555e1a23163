#include "framework/data_model/members/member_types.h"

namespace framework {
namespace {

const RegisterTypes<BoolProperty, IntProperty, LongProperty, FloatProperty, DoubleProperty, StringProperty,
                    CameraProperty, ComponentProperty, ObjectProperty, AnimationCurveProperty>
    kProperties;
const RegisterTypes<BoolCollectionProperty, IntCollectionProperty, StringCollectionProperty, ObjectCollectionProperty>
    kLists;
const RegisterTypes<VoidEvent, BoolEvent, IntEvent, FloatEvent, StringEvent> kEvents;

}  // namespace
}  // namespace framework
