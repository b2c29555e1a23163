/*
 * Turns SDL's events into the engine's own. `Pump` empties the queue through `Take`, which sorts
 * events by type: keys, mouse and fingers are queued in `DeviceInput`, while window and app events
 * set the flags that the getters read. The mouse and the fingers share one set of finger numbers,
 * and their positions are turned into pixels from the bottom left before they are queued.
 */
#include "engine/platform/window/window_events.h"

#include <algorithm>

#include <SDL.h>

#include "engine/platform/input.h"

namespace engine {
namespace {

// Touches are numbered from 1, so the mouse never shares a number with one.
constexpr int kMouseFinger = 0;

// Needs `Key` to list its letters, digits and function keys each in an unbroken run, in the same
// order as SDL does.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(SDL_Keycode code) {
    // SDLK_c lies 2 after SDLK_a, so it becomes the key 2 after `Key::A`.
    if (code >= SDLK_a && code <= SDLK_z) return After(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return After(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return After(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of an Android phone acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::None;
    }
}

}  // namespace

void WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void WindowEvents::Wait() {
    // With null for the event SDL leaves it in the queue, so the next `Pump` still gets it.
    SDL_WaitEventTimeout(nullptr, 200);
}

void WindowEvents::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _quitRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: _isHidden = true; break;
        case SDL_APP_DIDENTERFOREGROUND: _isHidden = false; break;
        case SDL_WINDOWEVENT: TakeWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes the system send repeated down events; only the real press and
            // release are passed on.
            if (!event.key.repeat) DeviceInput::QueueKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: TakeMouseEvent(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: TakeFingerEvent(event); break;
    }
}

void WindowEvents::TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _isHidden = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _isHidden = false;
            // Stays set until `TakeExposed` reads it, so several exposures between two calls count
            // as one.
            _exposed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _exposed = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _hasFocus = false;
            // Frees every slot along with the release of all input. If a finger is still on the
            // screen, its later motion and up events find no slot and are dropped, until it goes
            // down anew.
            _fingers = {};
            DeviceInput::QueueReleaseAll();
            break;
    }
}

void WindowEvents::TakeMouseEvent(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Only the left button counts as a touch: motion with just the right one held is still a
        // hover.
        const TouchPhase phase = event.motion.state & SDL_BUTTON_LMASK ? TouchPhase::Move : TouchPhase::Hover;
        DeviceInput::QueueTouch(phase, kMouseFinger, MousePixels(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Vec2i mouse;
        SDL_GetMouseState(&mouse.x, &mouse.y);
        DeviceInput::QueueWheel(MousePixels(mouse.x, mouse.y), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up;
        DeviceInput::QueueTouch(phase, kMouseFinger, MousePixels(event.button.x, event.button.y));
    }
}

void WindowEvents::TakeFingerEvent(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const bool begins = event.type == SDL_FINGERDOWN;
    const bool ends = event.type == SDL_FINGERUP;
    // SDL's ids can be any number, so each finger borrows a slot from its down event to its up
    // event.
    auto slot = std::ranges::find(_fingers, std::optional<int64_t>(touch.fingerId));
    // The first free slot is taken. With fingers 1 and 2 down, lifting 1 and touching again gives
    // number 1 once more, while 2 keeps its own.
    if (slot == _fingers.end() && begins) slot = std::ranges::find(_fingers, std::optional<int64_t>());
    // Reached with no slot by an eleventh finger at once, and by motion or up events of a finger
    // whose down was not taken.
    if (slot == _fingers.end()) return;
    *slot = ends ? std::nullopt : std::optional<int64_t>(touch.fingerId);

    const TouchPhase phase = begins ? TouchPhase::Down : ends ? TouchPhase::Up : TouchPhase::Move;
    const int finger = static_cast<int>(slot - _fingers.begin()) + 1;
    // SDL gives touches as shares of the window from the top left, so y is turned over and both
    // are scaled to pixels.
    DeviceInput::QueueTouch(phase, finger, Vec2(touch.x, 1 - touch.y) * Vec2(_window.Metrics().size));
}

Vec2 WindowEvents::MousePixels(int x, int y) const {
    // The half aims at the middle of the mouse's unit. In a window of 100 by 200 units with 200 by
    // 400 pixels, the mouse at (0, 0) gives (0.005, 0.0025) here and pixel position (1, 399) in
    // the end.
    const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) / Vec2(_window.SystemSize());
    return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(_window.Metrics().size);
}

}  // namespace engine
