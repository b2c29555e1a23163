#pragma once

#include <span>

#include "engine/platform/key.h"
#include "engine/platform/touch.h"

namespace engine {

struct KeyEvent {
    Key key = Key::None;
    bool isDown = true;
};

/// Touches and keys, as the game sees them. The window, or a scripted finger, queues events at any time; the next
/// frame delivers them all in its input stage, and what is read here then stays the same until the frame after.
/// A press and its release may come in one frame: then it went down and went up, and is not held.
class DeviceInput {
public:
    /// This frame's events in the order they happened, without those that an overlay has claimed. Every `Down` is
    /// followed, sooner or later, by one `Up` or `Cancel` of the same finger.
    static std::span<const TouchEvent> TouchEvents();
    /// The most fingers that were on the screen together in this frame, those on overlays included.
    static int TouchCount();

    /// The primary pointer is the unclaimed finger that came down while no other was primary, or else the mouse.
    /// Its position stays where it was last seen.
    static Vec2 PointerPosition();
    static bool PointerWentDown();
    static bool PointerIsHeld();
    static bool PointerWentUp();

    /// This frame's presses and releases in the order they happened. A held key does not repeat.
    static std::span<const KeyEvent> KeyEvents();
    static bool KeyWentDown(Key key);
    static bool KeyIsHeld(Key key);
    static bool KeyWentUp(Key key);

    /// Offers `overlay` every new touch before the game, for as long as it lives. A higher `order` is asked first.
    static void AddOverlay(ITouchOverlay& overlay, int order);
    /// Whether a touch that began here would be claimed.
    static bool IsCovered(Vec2 position);

    /// Events that make no sense, such as the release of a finger that is not down, are dropped.
    static void QueueTouch(TouchPhase phase, int finger, Vec2 position);
    static void QueueKey(Key key, bool isDown);
    /// Only overlays hear the wheel: the game is played without one.
    static void QueueWheel(Vec2 position, float notches);
    /// Cancels every touch and releases every key, for when their real ends will not be heard.
    static void QueueReleaseAll();
};

}  // namespace engine
