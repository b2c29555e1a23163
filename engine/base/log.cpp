/*
 * Hands each message to the sink of the one live route, or to standard error when there is none.
 * The mutex covers the sink call and the queue, while listeners run outside it. A message from the
 * thread that made the route is announced at once; one from another thread waits until
 * `AnnounceQueued`.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

#include "engine/base/failure.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

std::mutex mutex;
LogRoute* route = nullptr;

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Info: return "info";
        case LogType::Exception: return "exception";
    }
    return "log";
}

}  // namespace

void Log::Write(LogType type, std::string_view text) {
    const LogMessage message{type, std::string(text)};
    std::unique_lock lock(mutex);
    if (!route) return WriteToStandardError(message);

    route->_sink(message);
    if (std::this_thread::get_id() != route->_mainThread) return route->_queued.push_back(message);
    // A listener may log, and that nested `Write` would lock this non-recursive mutex again.
    lock.unlock();
    route->Announce(message);
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrown to learn its type, so a handler must be active: without a current exception,
        // `throw` terminates the program.
        throw;
    } catch (const std::exception& exception) {
        std::string text = fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
        if (!where.empty()) text += fmt::format(" [{}]", where);
        Write(LogType::Exception, text);
    }
}

CallbackList<const LogMessage&>& Log::MessageReceived() {
    if (!route) throw Failure("The log's message event was used while no engine is running");
    return route->_messageReceived;
}

void Log::WriteToStandardError(const LogMessage& message) {
    std::fprintf(stderr, "%s: %s\n", Label(message.type), message.text.c_str());
}

LogRoute::LogRoute(LogSink sink) : _sink(sink ? std::move(sink) : &Log::WriteToStandardError) {
    const std::lock_guard lock(mutex);
    // A constructor that throws runs no destructor, so the first route stays registered.
    if (route) throw Failure("Only one engine can run at a time");
    route = this;
}

LogRoute::~LogRoute() {
    const std::lock_guard lock(mutex);
    route = nullptr;
}

void LogRoute::AnnounceQueued() {
    std::vector<LogMessage> messages;
    {
        const std::lock_guard lock(mutex);
        // Swapped out so that listeners run without the lock; what arrives meanwhile waits for the
        // next call.
        messages.swap(_queued);
    }
    for (const LogMessage& message : messages) Announce(message);
}

void LogRoute::Announce(const LogMessage& message) {
    // Also met when a listener throws: `Guarded` logs that while the flag is still set, so the
    // message goes to the sink alone.
    if (_announcing) return;
    _announcing = true;
    Guarded([&] { _messageReceived.Raise(message); });
    _announcing = false;
}

}  // namespace engine
