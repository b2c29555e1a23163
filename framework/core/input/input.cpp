/*
 * Keeps one pointer state per run and derives movement from it by comparing each frame's position
 * with the stored one. The first access to the state also creates the component that refreshes it
 * every frame. Swipe tests combine the stored movement with the device's live button state, so
 * they depend on that refresh having run earlier in the frame.
 */
#include "framework/core/input/input.h"

#include "engine/base/run_scoped.h"
#include "engine/platform/screen.h"
#include "framework/core/services/persistent_object.h"

namespace framework {

Input::State::State() {
    // Starting from where the pointer is keeps the first frame's movement from being a jump out of the corner.
    lastPointerScreenPosition = lastPointerSwipedScreenPosition = pointerScreenPosition();
    lastPointerPosition = lastPointerSwipedPosition = ScreenPointToViewport(lastPointerScreenPosition);
    // The state is still being built here, so the constructor uses only helpers that do not go
    // through Current().
    CreatePersistentObject("input").AddComponent<Engine>();
}

void Input::State::FollowSwipe(const Vec2& screenPosition) {
    // The press frame only records where the pointer landed, so the way from the previous release
    // never counts as a swipe.
    if (PointerPressed()) {
        lastPointerSwipedPosition = pointerPosition;
        lastPointerSwipedScreenPosition = screenPosition;
    } else if (PointerPressing()) {
        // The exchange stores the new position and returns the old one: from 0.40 to 0.45 the
        // delta is 0.05.
        pointerSwipeDelta = pointerPosition - std::exchange(lastPointerSwipedPosition, pointerPosition);
        pointerSwipeScreenDelta = screenPosition - std::exchange(lastPointerSwipedScreenPosition, screenPosition);
    }
    if (PointerUp()) pointerSwipeDelta = pointerSwipeScreenDelta = Vec2(0);
}

Input::State& Input::Current() {
    static RunScoped<State> state;
    return *state;
}

void Input::Engine::Describe(TypeBuilder<Engine>& type) {
    type.ExecutionOrder(-10000);
}

void Input::Engine::OnFrame() {
    State& state = Current();
    const Vec2 screenPosition = pointerScreenPosition();
    state.pointerPosition = ScreenPointToViewport(screenPosition);
    state.pointerDelta = state.pointerPosition - std::exchange(state.lastPointerPosition, state.pointerPosition);
    state.pointerScreenDelta = screenPosition - std::exchange(state.lastPointerScreenPosition, screenPosition);
    // Needs pointerPosition to be updated already, since the swipe values are taken from it.
    state.FollowSwipe(screenPosition);
    state.pointerOffsetFromCenter = state.pointerPosition * 2.0f - 1.0f;
    state.pointerPressedLastFrame = PointerPressing();
}

Vec2 Input::ScreenPointToViewport(const Vec2& point) {
    return point / Screen::Size();
}

Vec2 Input::ViewportPointToScreen(const Vec2& point) {
    return point * Screen::Size();
}

bool Input::Swipe(const Vec3& axis, float threshold) {
    // In the frame of the press, the movement is only the jump from wherever the last finger left the screen.
    if (!pointerPressedLastFrame() || !PointerPressing() || PointerPressed()) return false;
    // Multiplying by the axis removes the other direction: a movement of (0.03, 0.2) along (1, 0,
    // 0) counts as 0.03.
    return glm::length(Vec2(axis) * pointerDelta()) > Clamp01(threshold);
}

bool Input::UpSwipe(float threshold) {
    return VerticalSwipe(threshold) && pointerDelta().y > threshold;
}

bool Input::BottomSwipe(float threshold) {
    // VerticalSwipe has already ruled out movements within the threshold, so for thresholds from 0
    // to 1 a value below it can only be a downward one, such as -0.03 against 0.01.
    return VerticalSwipe(threshold) && pointerDelta().y < threshold;
}

bool Input::LeftSwipe(float threshold) {
    return HorizontalSwipe(threshold) && pointerDelta().x < threshold;
}

bool Input::RightSwipe(float threshold) {
    return HorizontalSwipe(threshold) && pointerDelta().x > threshold;
}

}  // namespace framework
