#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

/// While enabled, keeps the latest messages of the log as coloured, time-stamped lines of rich text.
class Logger : public Component {
public:
    enum class LogTypeFilter { None = 0, Log = 1, Warning = 2, Error = 4, Assert = 8, Exception = 16, All = 31 };

    static void Describe(TypeBuilder<Logger>& type);
    static LogTypeFilter LogTypeToFilterFlag(LogType type);

    /// Oldest first.
    const std::vector<std::string>& Logs() const { return _logs; }
    int CurrentLogsCount() const { return static_cast<int>(_logs.size()); }

    /// The engine's own messages come without a stack trace: a failure says in its text where it happened.
    void LogMessage(std::string_view message, std::string_view stackTrace, LogType type);
    void Clear();

    void OnEnable() override;
    void OnDisable() override;

    CallbackList<> onLogUpdate;

private:
    void OnMessage(const engine::LogMessage& message) { LogMessage(message.text, {}, message.type); }

    LogTypeFilter _captureLogsFromCategory = LogTypeFilter::All;
    /// With zero or less no line is kept.
    int _maxLogsCount = 100;
    bool _logStacktrace = true;
    std::string _stringBuilder;
    std::vector<std::string> _logs;
};

}  // namespace framework
