#pragma once

#include <filesystem>
#include <mutex>

#include "engine/services/analytics/event_parameters.h"

namespace engine {

/// One service's events, a JSON object a line: {"time": ..., "event": ..., "parameters": {...}}.
/// A full file is renamed to end in ".old", replacing the one before, so the two never hold more than twice the limit.
/// Safe from any thread. It never throws: a file that cannot be written, or anything but a file in its place, costs one
/// warning, and its events.
class EventFile {
public:
    static constexpr size_t kDefaultMaxBytes = 512 << 10;

    explicit EventFile(std::filesystem::path path, size_t maxBytes = kDefaultMaxBytes)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// Events are dropped until this is called, and go only to the log in a copy of the game that does not write to
    /// its data folder. Main thread only.
    void Open();
    bool IsOpen() const;
    /// Whether each event goes to the log too.
    void SetEcho(bool echo);

    void Append(const std::string& event, const EventParameters& parameters = {});

private:
    bool Write(const std::string& line) const;

    const std::filesystem::path _path;
    const size_t _maxBytes;

    mutable std::mutex _mutex;
    bool _open = false;
    bool _writes = false;
    bool _echo = false;
    bool _hasComplained = false;
};

}  // namespace engine
