#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/touch.h"

namespace engine {

/// Follows each finger from down to up, and sends its events to the overlay that it began on, or else to the game.
/// `DeviceInput` is its public face.
class TouchRouter {
public:
    struct Pointer {
        /// None while it is not held.
        std::optional<int> finger;
        Vec2 position;
        bool wentDown = false;
        bool wentUp = false;
    };

    void AddOverlay(ITouchOverlay& overlay, int order);
    ITouchOverlay* OverlayAt(Vec2 position) const;

    /// Forgets the last frame's events.
    void BeginFrame();
    /// Works out the event's delta itself.
    void Route(TouchEvent event);
    void RouteWheel(Vec2 position, float notches);
    void CancelAll();

    std::span<const TouchEvent> Events() const { return _events; }
    int MostFingers() const { return _mostFingers; }
    const Pointer& Primary() const { return _primary; }

private:
    struct Finger {
        int number = 0;
        Vec2 position;
        /// Stays true when the overlay is destroyed, so that the game never sees half a touch.
        bool claimed = false;
        Ref<ITouchOverlay> overlay;
    };
    struct Overlay {
        Ref<ITouchOverlay> target;
        int order = 0;
    };

    void Begin(const TouchEvent& event);
    void Hover(TouchEvent event);
    void Send(const Finger& finger, const TouchEvent& event);
    void SendToGame(const TouchEvent& event);

    std::vector<Overlay> _overlays;
    std::vector<Finger> _fingers;
    std::vector<TouchEvent> _events;
    Pointer _primary;
    int _mostFingers = 0;
};

}  // namespace engine
