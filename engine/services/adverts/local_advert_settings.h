#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/services/adverts/advert_card.h"
#include "engine/services/adverts/banner_strip.h"
#include "engine/services/adverts/mediation_debugger.h"

namespace engine {

/// What the local mediation service shows, and at what pace. Times are unscaled seconds.
class LocalAdvertSettings : public Asset {
public:
    static void Describe(TypeBuilder<LocalAdvertSettings>& type);
    /// The asset "settings/adverts".
    static LocalAdvertSettings& Current();

    /// Templates. The cards take turns.
    std::vector<Ref<AdvertCard>> cards;
    Ref<BannerStrip> banner;
    Ref<MediationDebugger> debugger;

    float loadSeconds = 0.25f;
    float interstitialSeconds = 1;
    float rewardSeconds = 3;
    /// After any full-screen advert, no interstitial is to be had for this long.
    float interstitialRest = 0;
    float bannerRefreshSeconds = 30;
};

}  // namespace engine
