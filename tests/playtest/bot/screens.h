#pragma once

#include <span>
#include <string_view>

#include "tests/playtest/playthrough.h"

namespace playtest {

/// Taps the first of the named buttons that a finger can reach now. False when there is none.
bool TapFirstOf(Playthrough& play, std::span<const std::string_view> names);

/// Closes the advert that fills the screen, if there is one and it can be closed yet.
bool CloseAdvert(Playthrough& play);

}  // namespace playtest
