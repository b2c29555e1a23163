/*
 * Turns gestures into queued input followed by frames. Touches of the single finger pass through
 * `Send`, which remembers where it is, so that `SlideTo` can start and `Release` can lift there.
 * `TapWith` and `PressKey` queue their own input and leave that position alone.
 */
#include "tests/support/driving/scripted_finger.h"

#include "engine/platform/screen.h"
#include "engine/scene/time.h"

namespace engine {

void ScriptedFinger::Press(Vec2 position) {
    Send(TouchPhase::Down, position);
}

void ScriptedFinger::MoveTo(Vec2 position) {
    Send(TouchPhase::Move, position);
}

void ScriptedFinger::Release() {
    Send(TouchPhase::Up, _position);
}

void ScriptedFinger::SlideTo(Vec2 position, float seconds) {
    const Vec2 start = _position;
    // At 60 frames a second, half a second makes 30 moves. A time of 0 still makes one, so the
    // finger arrives.
    const int steps = std::max(1, RoundToInt(seconds / Time::UnscaledDelta()));
    for (int step = 1; step <= steps; ++step) {
        MoveTo(Lerp(start, position, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void ScriptedFinger::Tap(Vec2 position) {
    Press(position);
    Release();
}

void ScriptedFinger::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    SlideTo(to, seconds);
    Release();
}

void ScriptedFinger::TapWith(int fingers) {
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        for (int finger = 0; finger < fingers; ++finger) {
            // Two fingers on a screen 900 wide land at 300 and 600.
            DeviceInput::QueueTouch(phase, finger, Screen::Size() * Vec2(finger + 1, 1) / Vec2(fingers + 1, 2));
        }
        _runFrame();
    }
}

void ScriptedFinger::PressKey(Key key) {
    for (const bool isDown : {true, false}) {
        DeviceInput::QueueKey(key, isDown);
        _runFrame();
    }
}

void ScriptedFinger::Send(TouchPhase phase, Vec2 position) {
    _position = position;
    DeviceInput::QueueTouch(phase, 0, position);
    _runFrame();
}

}  // namespace engine
