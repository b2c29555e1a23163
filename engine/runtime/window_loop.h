#pragma once

#include "engine/platform/window/frame_pacer.h"
#include "engine/platform/window/rumble.h"
#include "engine/platform/window/window_events.h"
#include "engine/render/frame_renderer.h"
#include "engine/runtime/engine.h"

namespace engine {

/// Drives an engine in real time and joins it to a window: the screen, input, pictures, haptics and links.
/// While the window is hidden the game is paused and gets no frames.
class WindowLoop : public Trackable {
public:
    /// Make it before `Engine::Start`, so that the first scene finds the real screen.
    WindowLoop(Engine& engine, Window& window, FrameRenderer& renderer);

    /// Returns when the window is closed, a quit signal comes or the game asks to quit.
    void Run();

private:
    bool ShouldQuit() const;
    void RunFrame();
    void Draw();

    Engine& _engine;
    Window& _window;
    FrameRenderer& _renderer;
    WindowEvents _events;
    Rumble _rumble;
    FramePacer _pacer;
    /// Drawn since the last picture was presented.
    bool _pictureIsNew = false;
};

}  // namespace engine
