#pragma once

#include <string>

#include "engine/base/callback_list.h"

namespace engine {

/// Web pages that the game sends the player to.
class Links {
public:
    /// Opens an http or https address in the player's browser. Anything else could start any program that the system
    /// knows, so it is refused with a warning, and gives false.
    static bool Open(const std::string& address);

    /// Raised for every accepted address. The window hands it to the system; a run without one opens nothing.
    static CallbackList<const std::string&>& Opened();
};

}  // namespace engine
