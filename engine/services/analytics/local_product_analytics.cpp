/*
 * Writes product analytics to an event file and serves the remote configuration from a local one.
 * Start opens the event file and then fetches the configuration, which replaces the values that
 * RemoteValue looks up and notifies the listeners. Once subscribed, advert revenue from mediation
 * is recorded as impressions.
 */
#include "engine/services/analytics/local_product_analytics.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text/json_text.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"
#include "engine/services/adverts/mediation_service.h"
#include "engine/types/enum_names.h"

namespace engine {
namespace {

// 1 << 20 is 1048576 bytes, or 1 MiB.
constexpr size_t kMaxConfigBytes = 1 << 20;

// Every value ends up as text: {"speed": 3, "easy": true, "name": "a"} gives 3, true and a.
// Strings are taken as they are, because dump would keep their quotes.
std::map<std::string, std::string> ParseConfig(const std::string& text) {
    const nlohmann::json json = ParseJsonObject(text);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // One list, object or null rejects the whole configuration, since the values are returned
        // only when all have passed.
        if (value.is_structured() || value.is_null()) throw Failure("\"{}\" is no text, number or flag", key);
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

void LocalProductAnalytics::FetchRemoteConfig() {
    const std::filesystem::path path = Application::DataPath() / "remote_config.json";
    // Cleared first, so that a missing or damaged file leaves no values from an earlier fetch.
    _remoteValues.clear();
    try {
        if (AnythingAt(path)) _remoteValues = ParseConfig(ReadWholeFile(path, kMaxConfigBytes));
    } catch (const Failure& failure) {
        // SetAside is called as an argument of this log line, and what it returns ends the
        // message; without the line the file would not be set aside.
        Log::Error("The remote configuration in {} is damaged and ignored: {}. {}", path.string(), failure.what(),
                   DataFolder::SetAside(path));
    }
    // Raised after success and failure alike, when the values are already in place for listeners
    // to look up.
    Guarded([this] { _remoteConfigUpdated.Raise(); });
}

void LocalProductAnalytics::Start() {
    _file.Open();
    FetchRemoteConfig();
}

void LocalProductAnalytics::SubscribeToImpressions(IMediationService& mediation) {
    // A second subscription would record every impression twice, so later calls do nothing, even
    // with another mediation service.
    if (std::exchange(_hearsImpressions, true)) return;
    // The callback keeps a pointer to this object, which must outlive the mediation's calls. It
    // touches only the event file, which has its own lock.
    mediation.SubscribeToRevenue([this](const std::string& unitId, const AdvertInfo* advert) {
        if (!advert) return;
        _file.Append("impression", {{"network", advert->networkName},
                                    {"unit", unitId},
                                    {"format", std::string(EnumName(advert->format))},
                                    {"revenue", advert->revenue}});
    });
}

void LocalProductAnalytics::SendProgression(ProgressionStatus status, const std::string& progression) {
    _file.Append("progression", {{"status", std::string(EnumName(status))}, {"progression", progression}});
}

void LocalProductAnalytics::SendAdvert(AdvertAction action, AdvertKind kind, const std::string& sdkName,
                                       const std::string& placement) {
    _file.Append("advert", {{"action", std::string(EnumName(action))},
                            {"type", std::string(EnumName(kind))},
                            {"sdk", sdkName},
                            {"placement", placement}});
}

std::string LocalProductAnalytics::RemoteValue(const std::string& key, const std::string& fallback) const {
    const auto found = _remoteValues.find(key);
    // The fallback is for a missing key only; an empty text that is stored is returned as it is.
    return found != _remoteValues.end() ? found->second : fallback;
}

}  // namespace engine
