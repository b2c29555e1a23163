/*
 * Appends events to a file as lines of JSON and can echo them to the log. Append builds the line
 * and writes it through Write while it holds the mutex, so lines from several threads do not mix.
 * It logs only after letting the mutex go.
 */
#include "engine/services/analytics/event_file.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"

namespace engine {
namespace {

// The last brace of the head is cut off so that the parameters can go inside the same object:
// {"time":"T","event":"win"} becomes {"time":"T","event":"win","parameters":{}} and a line break.
std::string MakeLine(const std::string& event, const EventParameters& parameters) {
    const std::string time = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time(nullptr)));
    std::string head = EventParametersToJson({{"time", time}, {"event", event}});
    head.pop_back();
    return fmt::format("{},\"parameters\":{}}}\n", head, EventParametersToJson(parameters));
}

}  // namespace

void EventFile::Open() {
    // Asked before the lock is taken, so the mutex covers only the two flags.
    const bool writes = DataFolder::IsOurs();
    const std::scoped_lock lock(_mutex);
    _open = true;
    _writes = writes;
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
    // The order of the conditions matters: no line is built when nothing is to be written, and the
    // flag is exchanged only after a failed write, so just the first failure yields true.
    const bool complain = _writes && !Write(MakeLine(event, parameters)) && !std::exchange(_hasComplained, true);
    const bool echo = _echo;
    // A listener of the log may send an event of its own.
    lock.unlock();
    if (complain) Log::Warning("Events cannot be written to {}", _path.string());
    if (echo) Log::Info("{}: {} {}", _path.stem().string(), event, EventParametersToJson(parameters));
}

bool EventFile::Write(const std::string& line) const {
    namespace fs = std::filesystem;
    // Checked before the renaming, as a line above the limit fits in no file and would push out
    // the old one for nothing.
    if (line.size() > _maxBytes) return false;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(_path, error).type();
    if (type == fs::file_type::not_found) {
        fs::create_directories(_path.parent_path(), error);
    } else if (type == fs::file_type::regular && fs::file_size(_path, error) + line.size() > _maxBytes) {
        // With a limit of 100 bytes and 90 in the file, a line of 10 is still appended, and one of
        // 11 causes the renaming.
        fs::rename(_path, _path.string() + ".old", error);
    }
    // A missing file may have set the error too, but creating the folder sets it anew, so this
    // judges the latest step.
    if (error) return false;
    try {
        AppendToFile(_path, line);
        return true;
    } catch (const FileFailure&) {
        return false;
    }
}

}  // namespace engine
