#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/screen.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    /// None is the default screen's size, or as much of it as the display has room for.
    std::optional<Vec2i> size;
    /// Needs no display and shows nothing. Such a surface keeps the size that it was made with.
    bool offScreen = false;
};

/// A resizable window with an OpenGL ES 3.0 context, which is current for as long as the window lives. There is at
/// most one at a time. It needs no running engine.
class Window {
public:
    /// Throws `Failure`, with a message of one line, when there is no display or no OpenGL ES.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The surface as it is now, in pixels.
    ScreenMetrics Metrics() const;
    /// The size in the units that the system reports the mouse in. On a dense screen they are larger than pixels.
    Vec2i SystemSize() const;
    /// Frames a second; 60 when the display does not say.
    int RefreshRate() const;

    /// Shows what has been drawn.
    void Present();

private:
    /// Keeps the system's video service up.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
