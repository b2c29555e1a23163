#pragma once

#include <functional>

#include "engine/platform/input.h"

namespace engine {

/// Acts on the game as a person does, through `DeviceInput` and nothing else. Each gesture runs the frames that it
/// takes, so the game has seen all of it by the time the call returns. Positions are pixels.
class ScriptedFinger {
public:
    /// In an `EngineTest`: `ScriptedFinger finger{[this] { RunFrames(); }};`
    explicit ScriptedFinger(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// One frame each.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();

    /// Moves in a straight line, over so many seconds of unscaled time.
    void SlideTo(Vec2 position, float seconds);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// So many fingers come down together across the middle of the screen, and lift together.
    void TapWith(int fingers);
    void PressKey(Key key);

private:
    void Send(TouchPhase phase, Vec2 position);

    std::function<void()> _runFrame;
    Vec2 _position;
};

}  // namespace engine
