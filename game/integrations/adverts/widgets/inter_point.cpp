/*
 * Limits how soon an interstitial may be requested after the object is enabled. Each enabling
 * restarts the clock, and `TryShowInter` compares against it before asking `AdsManager`.
 */
#include "game/integrations/adverts/widgets/inter_point.h"

#include "engine/base/log.h"
#include "engine/base/text/number_format.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "game/integrations/adverts/ads_manager.h"

namespace game {
namespace {

const RegisterTypes<InterPoint> kTypes;

}  // namespace

void InterPoint::Describe(TypeBuilder<InterPoint>& type) {
    type.Field("_minDelayAfterActivation", &InterPoint::_minDelayAfterActivation);
    type.Field("_placement", &InterPoint::_placement);
    type.Field("_activateButtonCallback", &InterPoint::_activateButtonCallback);
    type.Method("TryShowInter", &InterPoint::TryShowInter);
}

void InterPoint::TryShowInter() {
    const double elapsed = Time::Now() - _activationTime;
    // The delay must be exceeded: at exactly 15 seconds with the default, nothing happens. Before
    // the first `OnEnable` the start time is the largest float, so the elapsed time is negative
    // and the request is dropped.
    if (elapsed <= _minDelayAfterActivation) return;
    Log::Info("Inter show, time diff {}", FormatNumber(static_cast<float>(elapsed)));
    if (const Ref<AdsManager> adverts = AdsManager::Instance()) adverts->TryToShowInterstitial(_placement);
}

void InterPoint::OnCreate() {
    Button* button = Node().GetComponent<Button>();
    if (_activateButtonCallback && button) button->Clicked.Subscribe(this, &InterPoint::TryShowInter);
}

void InterPoint::OnEnable() {
    _activationTime = Time::Now();
}

}  // namespace game
