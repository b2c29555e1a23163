#pragma once

#include "framework/core/services/project_settings_asset.h"

namespace framework {

/// How many tweens each engine can hold at once.
class TweeningProjectSettings : public ProjectSettingsAsset<TweeningProjectSettings> {
public:
    static constexpr ProjectSettingsAttribute kSection{"Tweening"};
    static void Describe(TypeBuilder<TweeningProjectSettings>& type);

    int UpdateCapacity = 500;
    int FixedCapacity = 500;
    int LateCapacity = 200;
    /// The most segments, and the tweens in each.
    int SegmentedCapacity = 100;
    int SegmentSize = 50;
};

}  // namespace framework
