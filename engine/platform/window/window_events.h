#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/platform/window/window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

/// Reads the system's events: touches, the mouse and keys go to `DeviceInput`, and the window's own state is kept here.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : _window(window) {}

    /// Takes everything that has happened since the last call.
    void Pump();
    /// Sleeps until something happens, or for a fifth of a second.
    void Wait();

    /// The window was closed, or a phone is ending the game.
    bool QuitRequested() const { return _quitRequested; }
    /// Minimised, or in a phone's background.
    bool IsHidden() const { return _isHidden; }
    bool HasFocus() const { return _hasFocus; }
    /// Whether the window has had to show its picture again since the last call: it was uncovered, shown or resized.
    bool TakeExposed() { return std::exchange(_exposed, false); }

private:
    void Take(const SDL_Event& event);
    void TakeWindowEvent(const SDL_WindowEvent& event);
    void TakeMouseEvent(const SDL_Event& event);
    void TakeFingerEvent(const SDL_Event& event);
    Vec2 MousePixels(int x, int y) const;

    const Window& _window;
    /// The system's ids of the fingers that are down, by our finger number less one. The mouse is finger 0.
    std::array<std::optional<int64_t>, 10> _fingers;
    bool _quitRequested = false;
    bool _isHidden = false;
    bool _hasFocus = true;
    bool _exposed = true;
};

}  // namespace engine
