/*
 * Steps through a preset's pulses by a countdown. `Play` takes the pulses and `StartPulse` runs
 * the first; `Advance` must then be called with the time that passed, and drops the front pulse
 * and starts the next when its time is up. The device itself is left to `Motor`.
 */
#include "engine/platform/window/rumble.h"

#include <SDL.h>

#include "engine/base/math/scalar.h"

namespace engine {

// Holds at most one device: the first vibrator that can rumble, or else the first pad that can.
// When neither opens, both pointers stay null and `Run` does nothing.
class Rumble::Motor {
public:
    Motor() {
        if (SDL_InitSubSystem(kServices) != 0) return;
        for (int i = 0; i < SDL_NumHaptics() && !_vibrator; ++i) {
            _vibrator.reset(SDL_HapticOpen(i));
            // A device that opens but cannot rumble is closed again, which lets the loop go on to
            // the next.
            if (_vibrator && SDL_HapticRumbleInit(_vibrator.get()) != 0) _vibrator.reset();
        }
        for (int i = 0; i < SDL_NumJoysticks() && !_vibrator && !_pad; ++i) {
            _pad.reset(SDL_JoystickOpen(i));
            if (_pad && !SDL_JoystickHasRumble(_pad.get())) _pad.reset();
        }
    }

    void Run(const HapticPulse& pulse) {
        const auto milliseconds = ToInt<Uint32>(pulse.seconds * 1000);
        const auto strength = ToInt<Uint16>(pulse.strength * 0xffff);
        if (_vibrator) SDL_HapticRumblePlay(_vibrator.get(), pulse.strength, milliseconds);
        if (_pad) SDL_JoystickRumble(_pad.get(), strength, strength, milliseconds);
    }

private:
    /// They stop with the window.
    static constexpr Uint32 kServices = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;

    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _vibrator{nullptr, &SDL_HapticClose};
    std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> _pad{nullptr, &SDL_JoystickClose};
};

Rumble::Rumble() : _motor(std::make_unique<Motor>()) {
    Haptics::Played().Subscribe(this, &Rumble::Play);
}

Rumble::~Rumble() = default;

void Rumble::Advance(float seconds) {
    if (_pulses.empty()) return;
    _secondsLeft -= seconds;
    if (_secondsLeft > 0) return;
    // Time overrun is not carried into the next pulse, which gets its full length. Switching
    // haptics off in the middle of a preset drops the pulses that remain.
    _pulses = Haptics::IsEnabled() ? _pulses.subspan(1) : std::span<const HapticPulse>();
    StartPulse();
}

void Rumble::Play(HapticPreset preset) {
    _pulses = Haptics::PulsesOf(preset);
    StartPulse();
}

void Rumble::StartPulse() {
    if (_pulses.empty()) return;
    _secondsLeft = _pulses.front().seconds;
    // A pulse of strength 0 is a pause: it takes up its time without a call to the motor.
    if (_pulses.front().strength > 0) _motor->Run(_pulses.front());
}

}  // namespace engine
