/*
 * Ties each entry's events to its response for as long as the hub is enabled. Enabling subscribes
 * `Respond` to the events, and disabling undoes this from a list of the members kept at that time.
 */
#include "framework/data_model/events/events_hub.h"

namespace framework {
namespace {

const RegisterTypes<EventsHub> kTypes;

}  // namespace

void EventsHub::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("events", &Entry::events);
    type.Field("response", &Entry::response);
}

void EventsHub::Entry::Subscribe() {
    for (const Event<>& event : events) {
        event.Invoked().Subscribe(this, &Entry::Respond);
        _subscribed.emplace_back(Cast<DataModelEvent<>>(event.Reference()));
    }
}

void EventsHub::Entry::Unsubscribe() {
    for (const Ref<DataModelEvent<>>& event : _subscribed) {
        // A member may have gone since it was subscribed to, which leaves its reference null.
        if (event) event->Invoked().Unsubscribe(this, &Entry::Respond);
    }
    // Otherwise the next enable would append to the old list.
    _subscribed.clear();
}

void EventsHub::Describe(TypeBuilder<EventsHub>& type) {
    type.Field("_entries", &EventsHub::_entries);
}

void EventsHub::OnEnable() {
    for (Entry& entry : _entries) entry.Subscribe();
}

void EventsHub::OnDisable() {
    for (Entry& entry : _entries) entry.Unsubscribe();
}

}  // namespace framework
