/*
 * Applies the frame rate once, on creation, so a later change of the field has no effect by
 * itself. A value of 300 is applied as 144.
 */
#include "framework/data_model/components/framerate_adjuster.h"

#include "engine/base/math/scalar.h"
#include "engine/platform/screen.h"

namespace framework {
namespace {

const RegisterTypes<FramerateAdjuster> kTypes;

}  // namespace

void FramerateAdjuster::Describe(TypeBuilder<FramerateAdjuster>& type) {
    type.Field("targetFramerate", &FramerateAdjuster::targetFramerate);
}

void FramerateAdjuster::OnCreate() {
    Screen::SetTargetFrameRate(Clamp(targetFramerate, 12, 144));
}

}  // namespace framework
