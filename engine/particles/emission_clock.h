#pragma once

#include "engine/particles/particle_settings.h"

namespace engine {

/// Counts the births that a system owes as time passes, the same at every frame rate.
class EmissionClock {
public:
    void Start(const ParticleSettings& settings);
    void Stop() { _running = false; }
    bool IsRunning() const { return _running; }

    /// The births that fall into the next `seconds`. A burst at time 0 is due at once, also while time stands still.
    int Advance(const ParticleSettings& settings, float seconds);

private:
    bool _running = false;
    /// Since the start of the first cycle.
    double _time = 0;
    bool _begun = false;
};

}  // namespace engine
