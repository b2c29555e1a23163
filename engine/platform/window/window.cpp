#include "engine/platform/window/window.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/base/failure.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr Vec2i kMinimumSize{180, 320};

/// A software rasteriser frees and takes again megabytes in every frame. Handing them back to the system each time
/// makes drawing up to three times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Without a runtime folder a Wayland client cannot reach a compositor, unless it is given a socket's full path.
bool WaylandIsOutOfReach() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return (!runtimeFolder || !*runtimeFolder) && !(display && display[0] == '/');
}

/// Leaves Wayland out of the drivers to try when it is out of reach: trying it then only prints a complaint of its
/// own beside the one line that says there is no display.
void SkipUnreachableWayland() {
    if (!WaylandIsOutOfReach()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

Vec2i DefaultSize() {
    const Vec2 wanted = ScreenMetrics{}.size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    // Leaves room for the title bar.
    const float scale = std::min(1.0f, 0.92f * static_cast<float>(usable.h) / wanted.y);
    return {RoundToInt(wanted.x * scale), RoundToInt(wanted.y * scale)};
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2i size = settings.size ? *settings.size : DefaultSize();
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Failure("No window with OpenGL ES 3 could be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, std::min(size.x, kMinimumSize.x), std::min(size.y, kMinimumSize.y));
    return window;
}

}  // namespace

Window::Video::Video(bool offScreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) throw Failure("Only one window can be open at a time");
    KeepFreedMemory();
    // Without these every touch would also arrive as the mouse, and every click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasChosen) SkipUnreachableWayland();
    // With no display the library falls back on a driver that shows nothing, and the game would run unseen.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!driverWasChosen && ShowsNothing(SDL_GetCurrentVideoDriver()))) {
        SDL_Quit();
        throw Failure(offScreen ? "Nothing can be drawn off screen here" : "There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : _video(settings.offScreen),
      _window(OpenWindow(settings), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext) {
    if (!_context) throw Failure("OpenGL ES 3 is not available: {}", SDL_GetError());
    // Not every driver can wait for the display; the loop keeps its own pace too.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() {
#ifdef __SANITIZE_ADDRESS__
    // Once the graphics driver is unloaded its own blocks look leaked, so the check is made now instead of at exit.
    __lsan_do_leak_check();
#endif
}

ScreenMetrics Window::Metrics() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // A window on a desktop stands for a phone's screen, whatever the monitor's density is.
    ScreenMetrics metrics = ScreenMetrics::PhoneLike(size);
    const std::string_view system = SDL_GetPlatform();
    if (system == "Android" || system == "iOS") SDL_GetDisplayDPI(0, &metrics.dpi, nullptr, nullptr);
    return metrics;
}

Vec2i Window::SystemSize() const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
