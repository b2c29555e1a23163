/*
 * Implements analytics services that append their events to one file each. A service opens its
 * EventFile on a successful start, and what is sent earlier is dropped. Metrics wait in memory
 * until SendBuffer, statistics put a device event ahead of the others once they may, and the
 * device id has a file of its own beside the events.
 */
#include "engine/services/analytics/local_analytics.h"

#include <optional>
#include <random>

#include "engine/base/files.h"
#include "engine/base/guid.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

std::filesystem::path EventsFolder() {
    return Application::DataPath() / "events";
}

/// Not from the game's random source, which repeats with its seed.
std::string NewDeviceId() {
    std::random_device entropy;
    std::uniform_int_distribution<uint64_t> bits;
    return Guid{bits(entropy), bits(entropy)}.ToString();
}

/// The id of an earlier run, which a file of an id's size holds. When something else stands there, `fault` says what.
std::optional<std::string> KeptDeviceId(const std::filesystem::path& path, size_t size, std::string& fault) {
    // Leaves `fault` empty, which lets DeviceId tell a first run from an unreadable id and warn
    // only about the latter.
    if (!AnythingAt(path)) return std::nullopt;
    try {
        std::string kept = ReadWholeFile(path, size);
        if (kept.size() == size) return kept;
        fault = fmt::format("{} holds no device id", path.string());
    } catch (const FileFailure& failure) {
        fault = failure.what();
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path EventFilePath(std::string_view service) {
    return EventsFolder() / fmt::format("{}.jsonl", service);
}

void LocalMetrics::Report(const std::string& event, const EventParameters& parameters) {
    // Reports made before the start are dropped here, not held back for it.
    if (_file.IsOpen()) _buffer.emplace_back(event, parameters);
}

void LocalMetrics::SendBuffer() {
    // The buffer is emptied before the loop, so an event reported while the log echoes another
    // lands in the new buffer and does not disturb the iteration.
    for (const auto& [event, parameters] : std::exchange(_buffer, {})) _file.Append(event, parameters);
}

std::string LocalAttribution::DeviceId() {
    const std::filesystem::path path = EventsFolder() / "device_id";
    // Made even when an earlier id is kept, because its length is the size that a kept id must
    // have.
    std::string fresh = NewDeviceId();
    std::string fault;
    if (std::optional<std::string> kept = KeptDeviceId(path, fresh.size(), fault)) return *kept;
    try {
        // Comes before the warning about the old id: when the write throws, only the warning below
        // is logged. A copy that does not own the folder uses the new id without storing it.
        if (DataFolder::IsOurs()) WriteFileAtomically(path, fresh);
        if (!fault.empty()) Log::Warning("A new device id is used, as the old one cannot be read: {}", fault);
    } catch (const FileFailure& failure) {
        Log::Warning("The device id lasts for this run only: {}", failure.what());
    }
    return fresh;
}

void LocalMobileAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> onFinished) {
    // The file is opened before the callback, which can therefore send events right away. The
    // callback runs whatever the check finds.
    if (dependencies == DependencyStatus::Available) _file.Open();
    onFinished(dependencies);
}

void LocalStatistics::Start(const std::string& /*apiKey*/, const std::string& deviceId) {
    _deviceId = deviceId;
    _file.Open();
}

void LocalStatistics::Send(const std::string& event, const EventParameters& parameters) {
    // The exchange leaves the id empty, so the device event is written once for each start. While
    // restricted, the id is held, and goes out before the first event sent after the restriction
    // ends.
    if (!_restricted && !_deviceId.empty()) _file.Append("device", {{"id", std::exchange(_deviceId, "")}});
    _file.Append(event, parameters);
}

void LocalSocial::Start(Callback<> onFinished) {
    // The callback is made after a failed start too; IsStarted tells the two apart.
    if (!failsToStart) _file.Open();
    onFinished();
}

void LocalSocial::SendAppActivation() {
    // An event value has no alternative for flags, so they are stored as 0 or 1.
    _file.Append("activate_app", {{"audience_network", int{_audienceNetwork}},
                                  {"advertiser_tracking", int{_tracking}},
                                  {"advertiser_id_collection", int{_idCollection}}});
}

}  // namespace engine
