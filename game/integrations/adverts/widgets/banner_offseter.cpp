/*
 * Moves the bottom of a camera's viewport up by the banner's height, and checks each frame whether
 * the banner or the screen has changed.
 */
#include "game/integrations/adverts/widgets/banner_offseter.h"

#include "engine/services/services.h"
#include "game/integrations/adverts/mediation_integration.h"

namespace game {
namespace {

const RegisterTypes<BannerOffseter> kTypes;

bool IsBannerDisplayed() {
    const Ref<MediationIntegration> mediation = MediationIntegration::Instance();
    return mediation && mediation->IsBannerDisplayed();
}

}  // namespace

void BannerOffseter::Describe(TypeBuilder<BannerOffseter>& type) {
    type.Field("Camera", &BannerOffseter::_camera);
}

float BannerOffseter::BannerHeight() {
    // The service works in points: a screen 1080 pixels wide at 3 per point asks for 360, and an
    // answer of 50 becomes 150 pixels.
    return DpToPixels(Services::Mediation().AdaptiveBannerHeight(Screen::Size().x / Screen::PixelsPerPoint()));
}

void BannerOffseter::UpdateOffset() {
    prevBannerState = IsBannerDisplayed();
    _fittedScreen = Screen::Metrics();
    const float y = prevBannerState ? BannerHeightPercentage() + Screen::SafeArea().Min().y / Screen::Size().y : 0;
    _camera->SetViewport({0, y, 1, 1});
}

void BannerOffseter::OnFrame() {
    if (IsBannerDisplayed() != prevBannerState || Screen::Metrics() != _fittedScreen) UpdateOffset();
}

}  // namespace game
