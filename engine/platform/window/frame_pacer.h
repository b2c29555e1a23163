#pragma once

#include <chrono>

namespace engine {

/// Turns the wall clock into frame times: when the next frame is due, and how much time it stands for.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts a frame at `now` and gives its length in seconds. The first frame has the nominal length.
    float BeginFrame(Clock::time_point now, int framesPerSecond);
    /// Frames keep to a steady beat: one that began a little late is made up for, but a stall is not.
    Clock::time_point NextFrameDue() const { return _due; }

private:
    Clock::time_point _previous;
    Clock::time_point _due;
    bool _started = false;
};

}  // namespace engine
