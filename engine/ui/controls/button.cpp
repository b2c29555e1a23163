/*
 * Turns presses into clicks and a springy squash, and lets one selected button per run answer to
 * Enter. Press and release only record a flag and a time; the depth is worked out from these when
 * the button is painted, so nothing has to be updated each frame. Taps and Enter both go through
 * Click, which checks that the button can interact.
 */
#include "engine/ui/controls/button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/run_scoped.h"
#include "engine/platform/input.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

const RegisterTypes<Button> kTypes;

constexpr float kPressSeconds = 0.05f;
constexpr float kSpringSeconds = 0.6f;
constexpr float kSpringDamping = 11;
constexpr float kSpringRadiansPerSecond = 26;

struct Selection : Trackable {
    Selection() { FrameStages::On(FrameStage::Pointer).Subscribe(this, &Selection::ClickOnEnter); }

    void ClickOnEnter() const {
        if (button && DeviceInput::KeyWentDown(Key::Enter)) button->Click();
    }

    Ref<Button> button;
};

RunScoped<Selection> sSelection;

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>();
    type.Field("onClick", &Button::Clicked);
    type.Field("squash", &Button::_squash);
    type.Field("lockedGreying", &Button::_lockedGreying);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    if (CanInteract()) Clicked.Raise();
}

void Button::Select() {
    sSelection->button = this;
}

bool Button::IsSelected() const {
    // Find comes first because the run may have no selection yet.
    return sSelection.Find() && sSelection->button == this;
}

void Button::OnDisable() {
    Control::OnDisable();
    _isDown = false;
    // Forgetting the time makes the button appear at rest when it is enabled again.
    _changedAt.reset();
    if (IsSelected()) sSelection->button = nullptr;
}

void Button::OnPress(const PointerEvent& event) {
    if (!TryHold(event)) return;
    _isDown = true;
    _changedAt = Time::UnscaledNow();
}

void Button::OnRelease(const PointerEvent& event) {
    _tapCounts = LetGo(event);
    // When another finger lifts, the button stays down, and the tap that follows is ignored by
    // OnTap.
    if (!_tapCounts) return;
    _isDown = false;
    _changedAt = Time::UnscaledNow();
}

void Button::OnTap(const PointerEvent&) {
    if (_tapCounts) Click();
}

void Button::AdjustPainter(Painter& painter, const Rect& rect) const {
    if (!IsInteractable()) painter.greying = _lockedGreying;
    const float lost = Depth() * _squash;
    if (lost == 0) return;
    const Vec3 center(rect.Center(), 0);
    // Scales about the centre, with half as much loss in width. At depth 1 and a squash of 0.1 the
    // button keeps 90% of its height and 95% of its width. A negative depth stretches it instead.
    const Mat4 squashed = glm::scale(glm::translate(painter.toList, center), Vec3(1 - lost / 2, 1 - lost, 1));
    painter.toList = glm::translate(squashed, -center);
}

float Button::Depth() const {
    if (!_changedAt) return 0;
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - *_changedAt);
    // Half way at once, so that the very frame of the press shows it.
    if (_isDown) return Lerp(0.5f, 1.0f, elapsed / kPressSeconds);
    // By now the swing has shrunk to about a thousandth of the full depth, so the cut to rest does
    // not show.
    if (elapsed > kSpringSeconds) return 0;
    // A damped swing that starts at full depth however short the press was, and first passes
    // through rest after about 0.06 seconds.
    return std::exp(-kSpringDamping * elapsed) * std::cos(kSpringRadiansPerSecond * elapsed);
}

}  // namespace engine
