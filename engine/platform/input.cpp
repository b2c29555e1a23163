/*
 * Collects touches, keys and wheel turns in one queue and plays them back once a frame, in the
 * order they came. `Deliver` runs in the input stage: it clears what the last frame saw, then
 * hands each queued event to the `Take` overload for its type. Touches and the wheel go on to the
 * `TouchRouter`, while keys update the held set and this frame's list. The getters of
 * `DeviceInput` read only those results, so a queued event stays unseen until it is delivered.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <variant>
#include <vector>

#include "engine/base/run_scoped.h"
#include "engine/platform/touch_router.h"
#include "engine/scene/frame_stages.h"

namespace engine {
namespace {

struct WheelEvent {
    Vec2 position;
    float notches = 0;
};
struct ReleaseAll {};
using QueuedEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, ReleaseAll>;

class InputWorld : public Trackable {
public:
    InputWorld() { FrameStages::On(FrameStage::Input).Subscribe(this, &InputWorld::Deliver); }

    TouchRouter touches;
    std::vector<KeyEvent> keyEvents;
    std::bitset<kKeyCount> heldKeys;
    std::vector<QueuedEvent> queued;

private:
    void Deliver() {
        touches.BeginFrame();
        keyEvents.clear();
        // What an overlay queues in answer waits for the next frame.
        std::swap(queued, _delivering);
        for (const QueuedEvent& event : _delivering) std::visit([this](const auto& e) { Take(e); }, event);
        _delivering.clear();
    }

    void Take(const TouchEvent& event) { touches.Route(event); }
    void Take(const WheelEvent& event) { touches.RouteWheel(event.position, event.notches); }

    // Lets through only real changes of state. Down, down, up for one key gives two events, as the
    // second down finds the bit already set; a release of a key that is not held is dropped too.
    void Take(const KeyEvent& event) {
        const auto index = static_cast<size_t>(event.key);
        if (event.key == Key::None || heldKeys[index] == event.isDown) return;
        heldKeys[index] = event.isDown;
        keyEvents.push_back(event);
    }

    void Take(ReleaseAll) {
        touches.CancelAll();
        // Goes through the key overload, so only the keys that are held produce a release, and
        // `None` is skipped.
        for (int i = 0; i < kKeyCount; ++i) Take(KeyEvent{static_cast<Key>(i), false});
    }

    // Kept as a member so that the two vectors trade their storage instead of allocating anew. It
    // is empty between deliveries.
    std::vector<QueuedEvent> _delivering;
};

RunScoped<InputWorld> sInput;

// Searches the events rather than the held bits, so a key pressed and released within one frame
// reports both.
bool Happened(Key key, bool isDown) {
    return std::ranges::any_of(sInput->keyEvents,
                               [&](const KeyEvent& event) { return event.key == key && event.isDown == isDown; });
}

}  // namespace

std::span<const TouchEvent> DeviceInput::TouchEvents() {
    return sInput->touches.Events();
}

int DeviceInput::TouchCount() {
    return sInput->touches.MostFingers();
}

Vec2 DeviceInput::PointerPosition() {
    return sInput->touches.Primary().position;
}

bool DeviceInput::PointerWentDown() {
    return sInput->touches.Primary().wentDown;
}

bool DeviceInput::PointerIsHeld() {
    return sInput->touches.Primary().finger.has_value();
}

bool DeviceInput::PointerWentUp() {
    return sInput->touches.Primary().wentUp;
}

// The span views a vector that the next delivery clears and refills, so it must not be kept beyond
// the frame.
std::span<const KeyEvent> DeviceInput::KeyEvents() {
    return sInput->keyEvents;
}

bool DeviceInput::KeyWentDown(Key key) {
    return Happened(key, true);
}

bool DeviceInput::KeyIsHeld(Key key) {
    return sInput->heldKeys[static_cast<size_t>(key)];
}

bool DeviceInput::KeyWentUp(Key key) {
    return Happened(key, false);
}

void DeviceInput::AddOverlay(ITouchOverlay& overlay, int order) {
    sInput->touches.AddOverlay(overlay, order);
}

bool DeviceInput::IsCovered(Vec2 position) {
    return sInput->touches.OverlayAt(position) != nullptr;
}

void DeviceInput::QueueTouch(TouchPhase phase, int finger, Vec2 position) {
    // A NaN or infinite position is dropped before it can reach the router.
    if (IsFinite(Vec3(position, 0))) sInput->queued.emplace_back(TouchEvent{phase, finger, position});
}

void DeviceInput::QueueKey(Key key, bool isDown) {
    sInput->queued.emplace_back(KeyEvent{key, isDown});
}

void DeviceInput::QueueWheel(Vec2 position, float notches) {
    sInput->queued.emplace_back(WheelEvent{position, notches});
}

void DeviceInput::QueueReleaseAll() {
    sInput->queued.emplace_back(ReleaseAll{});
}

}  // namespace engine
