#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/base/text/letters.h"
#include "engine/types/enum_names.h"
#include "tests/playtest/command.h"

namespace playtest {
namespace {

LogType LogTypeNamed(std::string_view name) {
    for (const LogType type : {LogType::Info, LogType::Warning, LogType::Error, LogType::Assert, LogType::Exception}) {
        if (EqualsIgnoringCase(EnumName(type), name)) return type;
    }
    throw ArgumentFailure("Expected info, warning, error, assert or exception, not \"{}\"", name);
}

/// `log warning TEXT` writes a line to the game's log, as the game's own code would.
Step ReadLog(Arguments& arguments) {
    const LogType type = LogTypeNamed(arguments.Word());
    return [type, text = arguments.Rest()](Playthrough&) { Log::Write(type, text); };
}

const Command kLog{"log", &ReadLog};

}  // namespace
}  // namespace playtest
