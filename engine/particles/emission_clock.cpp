#include "engine/particles/emission_clock.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// All births from the start of the first cycle up to and including `time`.
double BirthsUntil(const ParticleSettings& settings, double time) {
    if (time < 0) return 0;
    const bool repeats = settings.loop && settings.duration > 0;
    double births = std::floor(settings.rate * (settings.loop ? time : std::min<double>(time, settings.duration)));
    for (const ParticleBurst& burst : settings.bursts) {
        if (time < burst.time) continue;
        births += burst.count * (repeats ? 1 + std::floor((time - burst.time) / settings.duration) : 1);
    }
    return births;
}

float EndOf(const ParticleSettings& settings) {
    if (settings.loop) return kInfinity;
    float end = settings.rate > 0 ? settings.duration : 0;
    for (const ParticleBurst& burst : settings.bursts) end = std::max(end, burst.time);
    return end;
}

}  // namespace

void EmissionClock::Start(const ParticleSettings& settings) {
    _running = true;
    _time = -settings.delay;
    _begun = false;
}

int EmissionClock::Advance(const ParticleSettings& settings, float seconds) {
    if (!_running) return 0;
    // Both ends are counted anew, so that settings changed on the way owe nothing for the past.
    const double before = std::exchange(_begun, true) ? BirthsUntil(settings, _time) : 0;
    _time += seconds;
    _running = _time < EndOf(settings);
    return ToInt(BirthsUntil(settings, _time) - before);
}

}  // namespace engine
