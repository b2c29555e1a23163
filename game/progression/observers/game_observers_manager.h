#pragma once

#include <vector>

#include "framework/scene_flow/views/game_events_interface.h"
#include "game/game.h"
#include "game/progression/observers/game_observer.h"

namespace game {

/// Starts the observers that are active on and below its object when it is created, and relays the level events to
/// them in hierarchy order. A failure in one observer keeps that event from the later ones.
class GameObserversManager : public Component {
public:
    static void Describe(TypeBuilder<GameObserversManager>& type);

    template <class Action>
    void ForEachObserver(const Action& action) const {
        for (const Ref<GameObserver>& observer : _observers) {
            if (observer) action(*observer);
        }
    }

    /// The first observer that is a `T`, or null.
    template <class T>
    T* TryGetObserver() const {
        for (const Ref<GameObserver>& observer : _observers) {
            if (T* found = Cast<T>(observer.Get())) return found;
        }
        return nullptr;
    }

    void OnCreate() override;

private:
    template <class... Args>
    void Relay(CallbackList<Args...>& event, void (GameObserver::*operation)());

    GameEventsInterface _gameEvents;
    std::vector<Ref<GameObserver>> _observers;
};

}  // namespace game
