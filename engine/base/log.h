#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/callback_list.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Info, Exception };

struct LogMessage {
    LogType type = LogType::Info;
    std::string text;

    /// Errors, failed assertions and exceptions.
    bool IsError() const { return type != LogType::Info && type != LogType::Warning; }
};

/// Where messages end up. It is called on the thread that logs, one call at a time, and must not log itself.
using LogSink = std::function<void(const LogMessage&)>;

/// The engine's log. Writing is safe from any thread. A lone text is written as it stands; with arguments it is a
/// format.
class Log {
public:
    static void Write(LogType type, std::string_view text);

    static void Info(std::string_view text) { Write(LogType::Info, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    /// Logs the exception being handled as "Kind: message", followed by `where` in brackets when given.
    static void CurrentException(std::string_view where = {});

    /// Raised for every message, always on the main thread: those of other threads arrive with the next frame.
    /// What a listener logs itself reaches the sink only.
    static CallbackList<const LogMessage&>& MessageReceived();

    /// The sink used when none is given: one line a message on standard error.
    static void WriteToStandardError(const LogMessage& message);
};

/// Routes the log to a sink and to `Log::MessageReceived` for as long as it lives. The engine owns one.
class LogRoute {
public:
    explicit LogRoute(LogSink sink);
    LogRoute(const LogRoute&) = delete;
    LogRoute& operator=(const LogRoute&) = delete;
    ~LogRoute();

    /// Raises the message event for what other threads have logged since the last call.
    void AnnounceQueued();

private:
    friend class Log;

    void Announce(const LogMessage& message);

    LogSink _sink;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::vector<LogMessage> _queued;
    CallbackList<const LogMessage&> _messageReceived;
    bool _announcing = false;
};

/// The failure boundary: runs `action`, and logs a failure instead of passing it on. False when it failed.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception&) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace engine
