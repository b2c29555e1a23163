/*
 * Puts a shared tag before each message and writes it to the engine log, as an error unless
 * another level is given; exceptions go out as information.
 */
#pragma once

#include "engine/base/log.h"
#include "framework/framework.h"

/// Reports misuse of tweens under one tag.
namespace framework::TweeningUtil {

inline void Log(std::string_view message, LogType level = LogType::Error) {
    engine::Log::Write(level, fmt::format("{0}: {1}", "TWEENING", message));
}

inline void LogExceptionWithMessage(const std::exception& exception, std::string_view message) {
    Log(fmt::format("{} {}", message, exception.what()), LogType::Info);
}

}  // namespace framework::TweeningUtil
