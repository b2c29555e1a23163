/*
 * Asks a yes-or-no check once a frame and repaints a word and a lamp when the answer changes.
 * Until `Initialize` supplies the check, the label keeps the look it was created with.
 */
#include "game/integrations/publisher/overlay/availability_label.h"

namespace game {
namespace {

const RegisterTypes<AvailabilityLabel> kTypes;

}  // namespace

void AvailabilityLabel::Describe(TypeBuilder<AvailabilityLabel>& type) {
    type.Field("_availabilityImage", &AvailabilityLabel::_availabilityImage);
    type.Field("_availabilityText", &AvailabilityLabel::_availabilityText);
}

void AvailabilityLabel::Initialize(std::function<bool()> check) {
    _availabilityCheckerAction = std::move(check);
    ApplyCheck();
}

void AvailabilityLabel::ApplyCheck() {
    if (!_availabilityCheckerAction) return;
    const bool available = _availabilityCheckerAction();
    // The status starts empty, which equals neither answer, so the first one is drawn even when it
    // is false.
    if (std::exchange(_availabilityStatus, available) == available) return;
    _availabilityText->SetText(available ? "available" : "not available");
    _availabilityImage->SetColor(available ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

}  // namespace game
