#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/types/call_list.h"
#include "framework/data_model/references/event.h"

namespace framework {

/// While it is enabled, answers model events with calls that content lists:
///
///     - EventsHub: {_entries: [{events: [models/game#LevelFailed], response: [./fail:Menu.Open]}]}
class EventsHub : public Component {
public:
    class Entry : public Trackable {
    public:
        static void Describe(TypeBuilder<Entry>& type);

        void Subscribe();
        /// From the members that it subscribed to, wherever the references point by now.
        void Unsubscribe();

        std::vector<Event<>> events;
        CallList<> response;

    private:
        void Respond() { response.Raise(); }

        std::vector<Ref<DataModelEvent<>>> _subscribed;
    };

    static void Describe(TypeBuilder<EventsHub>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Entry> _entries;
};

}  // namespace framework
