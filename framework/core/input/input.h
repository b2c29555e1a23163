#pragma once

#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "framework/framework.h"

namespace framework {

/// The primary pointer's position and movement, and simple swipe tests. "Screen" values are pixels; the others are
/// shares of the screen's size. The first use starts the service, and its state counts from the next frame.
class Input {
public:
    /// Refreshes the state each frame, before other components, from the persistent object "input".
    class Engine : public Component {
    public:
        static void Describe(TypeBuilder<Engine>& type);
        void OnFrame() override;
    };

    static Vec2 pointerPosition() { return Current().pointerPosition; }
    static Vec2 pointerScreenPosition() { return DeviceInput::PointerPosition(); }
    /// From -1 to 1 on each axis.
    static Vec2 pointerOffsetFromCenter() { return Current().pointerOffsetFromCenter; }
    static Vec2 lastPointerPosition() { return Current().lastPointerPosition; }
    static Vec2 lastPointerScreenPosition() { return Current().lastPointerScreenPosition; }

    /// The movement over the last frame.
    static Vec2 pointerDelta() { return Current().pointerDelta; }
    static Vec2 pointerScreenDelta() { return Current().pointerScreenDelta; }
    /// The same while the pointer is held; zero after its release.
    static Vec2 pointerSwipeDelta() { return Current().pointerSwipeDelta; }
    static Vec2 pointerSwipeScreenDelta() { return Current().pointerSwipeScreenDelta; }
    /// Where the present press was last seen.
    static Vec2 lastPointerSwipedPosition() { return Current().lastPointerSwipedPosition; }
    static Vec2 lastPointerSwipedScreenPosition() { return Current().lastPointerSwipedScreenPosition; }

    static bool pointerPressedLastFrame() { return Current().pointerPressedLastFrame; }
    static float swipeThreshold() { return Current().swipeThreshold; }

    static Vec2 ScreenPointToViewport(const Vec2& point);
    static Vec2 ViewportPointToScreen(const Vec2& point);

    /// Went down this frame, is held, went up this frame.
    static bool PointerPressed() { return DeviceInput::PointerWentDown(); }
    static bool PointerPressing() { return DeviceInput::PointerIsHeld(); }
    static bool PointerUp() { return DeviceInput::PointerWentUp(); }
    static bool GetKeyDown(Key key) { return DeviceInput::KeyWentDown(key); }
    static bool GetKey(Key key) { return DeviceInput::KeyIsHeld(key); }
    static bool GetKeyUp(Key key) { return DeviceInput::KeyWentUp(key); }

    /// True when the pointer, held since an earlier frame, moved further than `threshold` along `axis` in this one.
    static bool Swipe(const Vec3& axis, float threshold = swipeThreshold());
    static bool HorizontalSwipe(float threshold = swipeThreshold()) { return Swipe(kRight, threshold); }
    static bool VerticalSwipe(float threshold = swipeThreshold()) { return Swipe(kUp, threshold); }
    static bool UpSwipe(float threshold = swipeThreshold());
    static bool BottomSwipe(float threshold = swipeThreshold());
    static bool LeftSwipe(float threshold = swipeThreshold());
    static bool RightSwipe(float threshold = swipeThreshold());

private:
    struct State {
        State();
        void FollowSwipe(const Vec2& screenPosition);

        Vec2 lastPointerSwipedPosition;
        Vec2 lastPointerSwipedScreenPosition;
        float swipeThreshold = 0.01f;
        Vec2 lastPointerPosition;
        Vec2 lastPointerScreenPosition;
        Vec2 pointerDelta;
        Vec2 pointerScreenDelta;
        Vec2 pointerSwipeDelta;
        Vec2 pointerSwipeScreenDelta;
        bool pointerPressedLastFrame = false;
        Vec2 pointerOffsetFromCenter;
        Vec2 pointerPosition;
    };

    static State& Current();
};

}  // namespace framework
