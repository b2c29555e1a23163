#pragma once

#include <span>

#include "engine/base/callback_list.h"

namespace engine {

enum class HapticPreset {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// A stretch of steady vibration. A strength of 0 is a gap.
struct HapticPulse {
    float strength = 0;
    float seconds = 0;
};

/// Feedback that the player feels, on whatever device can give it.
class Haptics {
public:
    /// Does nothing while switched off.
    static void Play(HapticPreset preset);

    /// The global switch; on at first.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// Raised for every preset that is to be felt. The window passes it on to the device.
    static CallbackList<HapticPreset>& Played();
    /// What a preset feels like, in order.
    static std::span<const HapticPulse> PulsesOf(HapticPreset preset);
};

}  // namespace engine
