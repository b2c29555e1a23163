#pragma once

#include <memory>
#include <span>

#include "engine/platform/haptics.h"

namespace engine {

/// Plays `Haptics` on a phone's vibrator or a game pad, whichever is there at the start. With neither it does nothing.
class Rumble : public Trackable {
public:
    /// Needs an open window and a running engine.
    Rumble();
    ~Rumble() override;

    /// Moves on through the pulses of the preset that is playing.
    void Advance(float seconds);

private:
    class Motor;

    void Play(HapticPreset preset);
    void StartPulse();

    std::unique_ptr<Motor> _motor;
    /// The pulse being felt and those after it.
    std::span<const HapticPulse> _pulses;
    float _secondsLeft = 0;
};

}  // namespace engine
