/*
 * Plays at random for a given number of simulated seconds, with a pause of up to 0.3 seconds after
 * each tap, key press or drag. Every choice is drawn from the playthrough's own random source, so
 * it follows from the run's seed and from the buttons on screen at the time.
 */
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/picking.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {

namespace {

/// None of these opens a developer overlay, and neither does a single finger.
constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Space, Key::Left, Key::Right, Key::Up, Key::Down, Key::A};

constexpr float kLongestDrag = 0.6f;
constexpr float kLongestPause = 0.3f;

template <class List>
auto AnyOf(const List& list, RandomGenerator& chance) {
    return list[static_cast<size_t>(chance.RangeInt(0, static_cast<int>(std::size(list))))];
}

// One is taken off the size so that a factor of 1 still lands on the screen: column 539 of 540.
Vec2 AnyPixel(RandomGenerator& chance) {
    return Vec2{chance.Value(), chance.Value()} * (Screen::Size() - 1.0f);
}

/// Blind taps would seldom find the small ones.
Vec2 AnyButtonOrPixel(RandomGenerator& chance) {
    // The random pixel goes in first, so AnyOf has a point to pick even when no button can be
    // tapped.
    std::vector<Vec2> points{AnyPixel(chance)};
    for (const Button* button : Scenes::FindComponents<Button>()) {
        if (const std::optional<Vec2> point = UiPicking::FindTapPoint(button->Node())) points.push_back(*point);
    }
    return AnyOf(points, chance);
}

void DoAnything(ScriptedFinger& finger, RandomGenerator& chance) {
    const float choice = chance.Value();
    if (choice < 0.55f) return finger.Tap(AnyPixel(chance));
    if (choice < 0.75f) return finger.Tap(AnyButtonOrPixel(chance));
    if (choice < 0.8f) return finger.PressKey(AnyOf(kKeys, chance));
    // Drawn in two statements because C++ leaves the order of evaluating call arguments open, and
    // one seed must give one drag.
    const Vec2 from = AnyPixel(chance);
    const Vec2 to = AnyPixel(chance);
    finger.Drag(from, to, chance.Range(0, kLongestDrag));
}

Step ReadMonkey(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playthrough& play) {
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            DoAnything(play.Finger(), play.Chance());
            play.Wait(play.Chance().Range(0, kLongestPause));
        }
    };
}

const Command kMonkey{"monkey", &ReadMonkey};

}  // namespace

}  // namespace playtest
