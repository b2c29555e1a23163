/*
 * Runs a fade routine from zero on each enable, and unlocks the canvas group when the time is up.
 */
#include "game/progression/results/no_thanks_button.h"

#include "engine/scene/time.h"

namespace game {
namespace {
const RegisterTypes<NoThanksButton> kTypes;
}

void NoThanksButton::Describe(TypeBuilder<NoThanksButton>& type) {
    type.Field("_noThanksAppearTime", &NoThanksButton::_noThanksAppearTime);
    type.Field("_alphaCurve", &NoThanksButton::_alphaCurve);
}

Routine NoThanksButton::Appear() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    // Read once, so a change of the value during a fade has no effect on it.
    const float duration = _noThanksAppearTime.Value();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // With 3 seconds, 1.5 elapsed give 0.5, which is the alpha itself when no curve is set.
        const float ratio = duration > 0 ? Clamp01(elapsed / duration) : 0;
        _canvasGroup->SetAlpha(_alphaCurve.IsEmpty() ? ratio : _alphaCurve.Evaluate(ratio));
        co_await NextFrame{};
    }
    _canvasGroup->SetInteractable(true);
}

}  // namespace game
