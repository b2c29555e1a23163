/*
 * Describes the advert settings to the type system field by field, and fetches them on request.
 * The local mediation service asks through `Current` whenever it needs a template or a timing, and
 * holds no settings of its own.
 */
#include "engine/services/adverts/local_advert_settings.h"

#include "engine/content/assets.h"

namespace engine {
namespace {

const RegisterTypes<LocalAdvertSettings> kTypes;

}  // namespace

void LocalAdvertSettings::Describe(TypeBuilder<LocalAdvertSettings>& type) {
    type.Field("cards", &LocalAdvertSettings::cards);
    type.Field("banner", &LocalAdvertSettings::banner);
    type.Field("debugger", &LocalAdvertSettings::debugger);
    type.Field("loadSeconds", &LocalAdvertSettings::loadSeconds);
    type.Field("interstitialSeconds", &LocalAdvertSettings::interstitialSeconds);
    type.Field("rewardSeconds", &LocalAdvertSettings::rewardSeconds);
    type.Field("interstitialRest", &LocalAdvertSettings::interstitialRest);
    type.Field("bannerRefreshSeconds", &LocalAdvertSettings::bannerRefreshSeconds);
}

LocalAdvertSettings& LocalAdvertSettings::Current() {
    // Nothing is kept here: each call goes through `Assets::Load`.
    return Assets::Load<LocalAdvertSettings>("settings/adverts");
}

}  // namespace engine
