/*
 * Measures the time since the last frame and sets when the next is due, on a beat that restarts
 * after a long delay.
 */
#include "engine/platform/window/frame_pacer.h"

#include <algorithm>

namespace engine {

float FramePacer::BeginFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    const Clock::duration elapsed = _started ? now - _previous : period;
    // With a period of 10 ms and a frame due at 100, a start at 103 makes the next due at 110, but
    // a start at 106 makes it 116.
    const bool onTheBeat = _started && now - _due < period / 2;
    _due = (onTheBeat ? _due : now) + period;
    _previous = now;
    _started = true;
    return std::chrono::duration<float>(elapsed).count();
}

}  // namespace engine
