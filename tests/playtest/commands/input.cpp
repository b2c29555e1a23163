/*
 * Turns script lines into taps, drags, key presses and touches with several fingers, all carried
 * out by the playthrough's finger. Arguments are read and checked up front, but viewport points
 * become pixels only when the step runs, using the screen's size at that moment.
 */
#include "engine/base/failure.h"
#include "engine/base/text/letters.h"
#include "engine/types/enum_names.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"
#include "tests/support/driving/tap_point.h"

namespace playtest {
namespace {

constexpr int kMaxFingers = 10;

/// The viewport's top and right edges lie just outside the screen.
Vec2 ToPixels(Vec2 viewportPoint) {
    // On a screen 1000 wide, x = 1 would give 1000 and is brought back to 999.5.
    return glm::min(viewportPoint * Screen::Size(), Screen::Size() - 0.5f);
}

Key KeyNamed(std::string_view name) {
    // Starts at 1, so the key with value 0 cannot be named.
    for (int i = 1; i < kKeyCount; ++i) {
        if (EqualsIgnoringCase(EnumName(static_cast<Key>(i)), name)) return static_cast<Key>(i);
    }
    throw ArgumentFailure("There is no key \"{}\"", name);
}

Step ReadTap(Arguments& arguments) {
    // Looks ahead on a copy, leaving `arguments` whole for either branch. "0.5 0.2" is a point,
    // but "3 stars" has one number only and is taken as a name.
    if (Arguments second = arguments; second.NextIsNumber() && (second.Word(), second.NextIsNumber())) {
        return [point = arguments.ViewportPoint()](Playthrough& play) { play.Finger().Tap(ToPixels(point)); };
    }
    return [name = arguments.Rest()](Playthrough& play) { play.Finger().Tap(TapPointOf(name)); };
}

Step ReadDrag(Arguments& arguments) {
    const Vec2 from = arguments.ViewportPoint();
    const Vec2 to = arguments.ViewportPoint();
    const float seconds = arguments.Seconds();
    return [=](Playthrough& play) { play.Finger().Drag(ToPixels(from), ToPixels(to), seconds); };
}

Step ReadKey(Arguments& arguments) {
    // The name is resolved while reading, so an unknown key fails before any step runs.
    return [key = KeyNamed(arguments.Word())](Playthrough& play) { play.Finger().PressKey(key); };
}

Step ReadTouches(Arguments& arguments) {
    return [fingers = arguments.Integer(0, kMaxFingers)](Playthrough& play) { play.Finger().TapWith(fingers); };
}

const Command kTap{"tap", &ReadTap};
const Command kDrag{"drag", &ReadDrag};
const Command kKey{"key", &ReadKey};
const Command kTouches{"touches", &ReadTouches};

}  // namespace
}  // namespace playtest
