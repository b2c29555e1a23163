/*
 * Writes the frame rate and the version texts into labels. The versions are written on each
 * enable, while the frame rate is renewed from `OnFrame` once its interval has passed.
 */
#include "game/integrations/publisher/overlay/overlay_labels.h"

#include "engine/base/build_info.h"
#include "engine/base/math/scalar.h"
#include "engine/scene/time.h"

namespace game {
namespace {

const RegisterTypes<FpsCounter, SdkVersionComponent, AppVersionComponent, EngineVersionComponent, AttStatusComponent>
    kTypes;

}  // namespace

void FpsCounter::Describe(TypeBuilder<FpsCounter>& type) {
    type.Field("_refreshRate", &FpsCounter::_refreshRate);
}

void FpsCounter::OnFrame() {
    // `_timer` holds the time after which the next reading is due. A frame with no delta would
    // divide by zero; it leaves the timer alone, so the next frame tries again.
    if (Time::UnscaledNow() <= _timer || Time::UnscaledDelta() <= 0) return;
    // The reading is of this one frame and not an average: 0.017 seconds gives 58.8, shown as 59.
    _text->SetText(std::to_string(ToInt(std::round(1 / Time::UnscaledDelta()))));
    _timer = Time::UnscaledNow() + _refreshRate;
}

void SdkVersionComponent::OnEnable() {
    Node().RequireComponent<Label>().SetText("Larkspan SDK\n1.8.7");
}

void AppVersionComponent::OnEnable() {
    Node().RequireComponent<Label>().SetText(fmt::format("Version\n{}", BuildInfo::kVersion));
}

void EngineVersionComponent::OnEnable() {
    // The engine is built with the game, and has its version.
    Node().RequireComponent<Label>().SetText(fmt::format("Engine\n{}", BuildInfo::kVersion));
}

}  // namespace game
