/*
 * Filters, formats and stores log messages in a list of limited length. While the component is
 * enabled they arrive through `OnMessage`, and `LogMessage` does the work. Each stored line and
 * each clearing raises `onLogUpdate`, after the list has changed, so listeners can read it at
 * once.
 */
#include "framework/debug_panel/console/logger.h"

#include <ctime>

#include <fmt/chrono.h>

#include "framework/core/extensions/collection_ext.h"

namespace framework {
namespace {

const RegisterTypes<Logger> kTypes;

struct Category {
    Logger::LogTypeFilter flag;
    const char* color;
    const char* letter;
};

Category CategoryOf(LogType type) {
    using Filter = Logger::LogTypeFilter;
    switch (type) {
        case LogType::Error: return {Filter::Error, "red", "E"};
        case LogType::Assert: return {Filter::Assert, "red", "A"};
        case LogType::Warning: return {Filter::Warning, "yellow", "W"};
        case LogType::Info: return {Filter::Log, "white", "I"};
        case LogType::Exception: return {Filter::Exception, "red", "E"};
    }
    // A type outside the cases has no flag, so the filter in `LogMessage` never holds it back.
    return {Filter::None, "magenta", ""};
}

}  // namespace

void Logger::Describe(TypeBuilder<Logger>& type) {
    type.Field("_captureLogsFromCategory", &Logger::_captureLogsFromCategory);
    type.Field("_maxLogsCount", &Logger::_maxLogsCount);
    type.Field("_logStacktrace", &Logger::_logStacktrace);
}

Logger::LogTypeFilter Logger::LogTypeToFilterFlag(LogType type) {
    return CategoryOf(type).flag;
}

void Logger::OnEnable() {
    Log::MessageReceived().Subscribe(this, &Logger::OnMessage);
}

// Stops only the messages of the log; a direct call of `LogMessage` still stores a line.
void Logger::OnDisable() {
    Log::MessageReceived().Unsubscribe(this, &Logger::OnMessage);
}

void Logger::LogMessage(std::string_view message, std::string_view stackTrace, LogType type) {
    const auto [flag, color, letter] = CategoryOf(type);
    // Drops a message whose bit is not in the mask. With a mask of 3 (Log and Warning), Error
    // gives 4 & ~3 = 4 and is dropped, while Warning gives 2 & ~3 = 0 and passes. The limit must
    // be positive, or the index `_maxLogsCount - 1` below would be negative.
    if ((static_cast<int>(flag) & ~static_cast<int>(_captureLogsFromCategory)) != 0 || _maxLogsCount <= 0) return;

    _stringBuilder.clear();
    fmt::format_to(std::back_inserter(_stringBuilder), "<color={}>[{:%T} {}] \"{}\"\n{}</color>", color,
                   fmt::localtime(std::time(nullptr)), letter, message, _logStacktrace ? stackTrace : "");
    if (CurrentLogsCount() < _maxLogsCount) {
        _logs.push_back(_stringBuilder);
    } else {
        // At the limit the oldest line makes room: with 100 lines kept, the new one takes index
        // 99.
        CollectionExt::ShiftLeft(_logs, 1)[_maxLogsCount - 1] = _stringBuilder;
    }
    onLogUpdate.Raise();
}

void Logger::Clear() {
    _logs.clear();
    onLogUpdate.Raise();
}

}  // namespace framework
