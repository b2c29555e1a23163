/*
 * Builds the app-metrics events and sends them all through `SendReportEvent`, which also raises
 * `EventSended` for listeners. Level events merge the caller's data behind the level number, and
 * advert events add the placement that `Larkspan` holds at that moment. Banners are not sent one
 * by one: they are counted by placement and position, and the counts leave together in one report.
 */
#include "game/integrations/publisher/events/metrics_events.h"

#include "engine/services/services.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

using Names = MetricsConstants;

// The level number goes in first, so a clashing key in `data` loses. With level 3 and data holding
// `level_number` 9, the event keeps 3 and an error names `sender` and the key; the other entries
// are still added.
EventParameters LevelParameters(std::string_view sender, int level, const EventParameters& data) {
    EventParameters parameters{{Names::kLevelNumber, level}};
    for (const auto& [key, value] : data) {
        if (!parameters.TryAdd(key, value)) Larkspan::LogError(fmt::format("{} already contain key {}", sender, key));
    }
    return parameters;
}

void SendAdvertEvent(const char* event, const std::string& placement, const std::string& network,
                     const EventParameters& further = {}) {
    EventParameters parameters{{Names::kPlacement, placement}, {Names::kAdNetwork, network}};
    for (const auto& [key, value] : further) parameters.Add(key, value);
    MetricsEvents::SendReportEvent(event, parameters);
    Larkspan::LogInfo(fmt::format("App metrics: sent {}, placement {}", event, placement));
}

// The event carries no negative code: -5 is sent as 0. The log line keeps the raw -5, so the two
// can differ.
void SendAdvertFailure(const char* event, const std::string& placement, const std::string& network, int code,
                       const std::string& description) {
    SendAdvertEvent(event, placement, network,
                    {{Names::kErrorCode, std::max(code, 0)}, {Names::kErrorDescription, description}});
    Larkspan::LogInfo(fmt::format("error_code: {} error_desc: {}", code, description));
}

}  // namespace

// The buffer is sent after each report, so an event does not wait for later ones. Anything that
// calls the service directly instead of this method is missed by the listeners of `EventSended`.
void MetricsEvents::SendReportEvent(const std::string& name, const EventParameters& properties) {
    Services::Metrics().Report(name, properties);
    Services::Metrics().SendBuffer();
    EventSended->Raise(name, properties);
}

void MetricsEvents::NotifyLevelStart(int level, const EventParameters& data) {
    SendReportEvent(Names::kLevelStart, LevelParameters("NotifyLevelStart", level, data));
    Larkspan::LogInfo(fmt::format("App metrics: sent {}, level {}", Names::kLevelStart, level));
}

void MetricsEvents::NotifyLevelCompleted(int level, bool completed, const EventParameters& data) {
    const char* event = completed ? Names::kLevelComplete : Names::kLevelFail;
    SendReportEvent(event, LevelParameters("NotifyLevelCompleted", level, data));
    Larkspan::LogInfo(
        fmt::format("App metrics: sent {}, level {}, completed {}", event, level, completed ? "True" : "False"));
}

void MetricsEvents::InterstitialAdOpened(const std::string& network) {
    SendAdvertEvent(Names::kInterstitialStart, *Larkspan::InterstitialPlacement, network);
}

void MetricsEvents::InterstitialAdSucceeded(const std::string& network) {
    SendAdvertEvent(Names::kInterstitialComplete, *Larkspan::InterstitialPlacement, network);
}

void MetricsEvents::InterstitialAdClosedEvent(const std::string& network) {
    SendAdvertEvent(Names::kInterstitialClose, *Larkspan::InterstitialPlacement, network);
}

void MetricsEvents::InterstitialAdPayedEvent(const std::string& network) {
    SendAdvertEvent(Names::kInterstitialPay, *Larkspan::InterstitialPlacement, network);
}

void MetricsEvents::InterstitialAdShowFailed(int code, const std::string& description, const std::string& network) {
    SendAdvertFailure(Names::kInterstitialFail, *Larkspan::InterstitialPlacement, network, code, description);
}

void MetricsEvents::RewardedAdOpened(const std::string& network) {
    SendAdvertEvent(Names::kRewardedStart, *Larkspan::RewardPlacement, network);
}

void MetricsEvents::RewardedAdSucceeded(const std::string& network) {
    SendAdvertEvent(Names::kRewardedComplete, *Larkspan::RewardPlacement, network);
}

void MetricsEvents::RewardedAdShowFailed(int code, const std::string& description, const std::string& network) {
    SendAdvertFailure(Names::kRewardedFail, *Larkspan::RewardPlacement, network, code, description);
}

void MetricsEvents::BannerAdScreenLoaded() {
    // Has to be read before `CollectBannerData`, which creates the counts. They are only emptied
    // after a report, never removed, so this is true once per run, even if that first report finds
    // the device offline.
    const bool isFirst = !*_bannerData;
    CollectBannerData();
    if (isFirst) SubmitBannerReport();
}

void MetricsEvents::CollectBannerData() {
    EventCounts& counts = *_bannerData ? **_bannerData : _bannerData->emplace();
    // The key joins placement and position: placement `menu` at a position named `Bottom` counts
    // under `menu__Bottom`. The same pair again raises its count to 2.
    ++counts[fmt::format("{}{}{}", *Larkspan::BannerPlacement, Names::kSeparator,
                         EnumName(Larkspan::CurrentBannerPosition()))];
}

void MetricsEvents::SubmitBannerReport() {
    std::optional<EventCounts>& counts = *_bannerData;
    // Returning here keeps the counts, so banners shown offline are added to those of the next
    // report that gets through.
    if (!counts || counts->IsEmpty() || !Services::IsOnline()) return;
    SendReportEvent(Names::kBannerShow, {{Names::kPlacement, *counts}});
    Larkspan::LogInfo(fmt::format("App metrics: sent {}", Names::kBannerShow));
    // Only after sending, because the event is built from these counts. Without it the next report
    // would count the same banners again.
    counts->Clear();
}

}  // namespace game
