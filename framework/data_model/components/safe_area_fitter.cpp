/*
 * Expresses the screen's safe area as anchors in shares of the screen's size.
 */
#include "framework/data_model/components/safe_area_fitter.h"

#include "engine/platform/screen.h"
#include "framework/core/extensions/component_ext.h"

namespace framework {
namespace {

const RegisterTypes<SafeAreaFitter> kTypes;

}  // namespace

void SafeAreaFitter::Describe(TypeBuilder<SafeAreaFitter>& type) {
    type.Field("m_target", &SafeAreaFitter::m_target);
    type.Method("Fit", &SafeAreaFitter::Fit);
}

void SafeAreaFitter::Fit() {
    ComponentExt::Cache(*this, m_target);
    const Rect area = Screen::SafeArea();
    // On a screen 1000 wide, a safe area from 50 to 950 gives anchors of 0.05 and 0.95 on that
    // axis.
    m_target->SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
}

}  // namespace framework
