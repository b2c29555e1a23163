#include "engine/services/analytics/event_file.h"

#include <ctime>
#include <fstream>

#include <fmt/chrono.h>

#include "engine/base/log.h"

namespace engine {
namespace {

std::string MakeLine(const std::string& event, const EventParameters& parameters) {
    const std::string time = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time(nullptr)));
    std::string head = EventParametersToJson({{"time", time}, {"event", event}});
    head.pop_back();
    return fmt::format("{},\"parameters\":{}}}\n", head, EventParametersToJson(parameters));
}

}  // namespace

void EventFile::Open() {
    const std::scoped_lock lock(_mutex);
    _open = true;
}

bool EventFile::IsOpen() const {
    const std::scoped_lock lock(_mutex);
    return _open;
}

void EventFile::SetEcho(bool echo) {
    const std::scoped_lock lock(_mutex);
    _echo = echo;
}

void EventFile::Append(const std::string& event, const EventParameters& parameters) {
    std::unique_lock lock(_mutex);
    if (!_open) return;
    const bool complain = !Write(MakeLine(event, parameters)) && !std::exchange(_hasComplained, true);
    const bool echo = _echo;
    // A listener of the log may send an event of its own.
    lock.unlock();
    if (complain) Log::Warning("Events cannot be written to {}", _path.string());
    if (echo) Log::Info("{}: {} {}", _path.stem().string(), event, EventParametersToJson(parameters));
}

bool EventFile::Write(const std::string& line) const {
    if (line.size() > _maxBytes) return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    if (error) {
        std::filesystem::create_directories(_path.parent_path(), error);
    } else if (size + line.size() > _maxBytes) {
        std::filesystem::rename(_path, _path.string() + ".old", error);
    }
    if (error) return false;
    std::ofstream file(_path, std::ios::app | std::ios::binary);
    return bool(file << line << std::flush);
}

}  // namespace engine
