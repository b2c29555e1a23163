/*
 * Turns a request for feedback into a callback, and keeps the table of pulses that describes each
 * preset. `Play` drives no device itself: it raises `Played` if the switch is on, and a subscriber
 * can look up the pattern with `PulsesOf`. The switch and the subscribers share one run-scoped
 * state.
 */
#include "engine/platform/haptics.h"

#include "engine/base/run_scoped.h"

namespace engine {
namespace {

struct HapticsState {
    bool enabled = true;
    CallbackList<HapticPreset> played;
};

RunScoped<HapticsState> sHaptics;

constexpr HapticPulse kSelection[] = {{0.3f, 0.02f}};
constexpr HapticPulse kSuccess[] = {{0.4f, 0.05f}, {0, 0.06f}, {0.9f, 0.1f}};
constexpr HapticPulse kWarning[] = {{0.9f, 0.1f}, {0, 0.1f}, {0.5f, 0.06f}};
// Strength, then seconds: three beats with two gaps of 0.05 s, 0.41 s in all.
constexpr HapticPulse kFailure[] = {{0.6f, 0.07f}, {0, 0.05f}, {1, 0.12f}, {0, 0.05f}, {0.3f, 0.12f}};
constexpr HapticPulse kLightImpact[] = {{0.3f, 0.04f}};
constexpr HapticPulse kMediumImpact[] = {{0.6f, 0.07f}};
constexpr HapticPulse kHeavyImpact[] = {{1, 0.13f}};
constexpr HapticPulse kRigidImpact[] = {{1, 0.04f}};
constexpr HapticPulse kSoftImpact[] = {{0.25f, 0.14f}};

}  // namespace

void Haptics::Play(HapticPreset preset) {
    // `None` is dropped here, so subscribers never receive it from `Play`.
    if (sHaptics->enabled && preset != HapticPreset::None) sHaptics->played.Raise(preset);
}

bool Haptics::IsEnabled() {
    return sHaptics->enabled;
}

void Haptics::SetEnabled(bool enabled) {
    sHaptics->enabled = enabled;
}

CallbackList<HapticPreset>& Haptics::Played() {
    return sHaptics->played;
}

// The spans view constant arrays of static lifetime, so a caller may keep them. `None` gives an
// empty one.
std::span<const HapticPulse> Haptics::PulsesOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::None: break;
        case HapticPreset::Selection: return kSelection;
        case HapticPreset::Success: return kSuccess;
        case HapticPreset::Warning: return kWarning;
        case HapticPreset::Failure: return kFailure;
        case HapticPreset::LightImpact: return kLightImpact;
        case HapticPreset::MediumImpact: return kMediumImpact;
        case HapticPreset::HeavyImpact: return kHeavyImpact;
        case HapticPreset::RigidImpact: return kRigidImpact;
        case HapticPreset::SoftImpact: return kSoftImpact;
    }
    return {};
}

}  // namespace engine
