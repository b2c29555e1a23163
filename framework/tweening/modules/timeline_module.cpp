/*
 * Fires listed events once the tween's progress reaches their times. Activate queues the index of
 * every event, and OnUpdate walks that queue backwards, removing each due entry before invoking
 * it. The event list is immutable and shared between copies, so reading or copying stored data
 * builds a new list instead of altering one.
 */
#include "framework/tweening/modules/timeline_module.h"

#include <numeric>

namespace framework {
namespace {

const RegisterTypes<TimelineModule> kTypes;

}  // namespace

void TimelineModule::EventDefinition::Describe(TypeBuilder<EventDefinition>& type) {
    type.Field("time", &EventDefinition::time);
    type.Field("response", &EventDefinition::response);
}

void TimelineModule::EventDefinition::Invoke() const {
    _callback();
    response.Raise();
}

TimelineModule::Timeline::Timeline(std::vector<EventDefinition> events)
    : _events(std::make_shared<std::vector<EventDefinition>>(std::move(events))) {}

const std::vector<TimelineModule::EventDefinition>& TimelineModule::Timeline::Events() const {
    static const std::vector<EventDefinition> kNone;
    return _events ? *_events : kNone;
}

void TimelineModule::Describe(TypeBuilder<TimelineModule>& type) {
    type.Base<ITweenModule>();
    type.Field("_timeline", &TimelineModule::_timeline);
}

void TimelineModule::CopyValuesTo(TimelineModule& to) const {
    to._timeline = _timeline;
    // An empty queue also ends an OnUpdate walk in progress when an event sends the module back to
    // the pool.
    to._eventsQueue.clear();
}

PooledModule<TimelineModule> TimelineModule::Get(Timeline timeline) {
    auto module = GetInstance();
    module->_timeline = std::move(timeline);
    return module;
}

void TimelineModule::Activate() {
    _eventsQueue.resize(_timeline.Events().size());
    std::iota(_eventsQueue.begin(), _eventsQueue.end(), 0);
}

void TimelineModule::OnUpdate(float tweenProgress) {
    // An event may complete or end the tween, which empties the queue under this walk.
    for (size_t i = _eventsQueue.size(); i > 0; i = std::min(i - 1, _eventsQueue.size())) {
        const EventDefinition& event = _timeline.Events()[_eventsQueue[i - 1]];
        // With times 0.2, 0.5 and 0.9 and a progress of 0.6, the last stays queued while 0.5 and
        // then 0.2 fire.
        if (event.time > tweenProgress) continue;
        // `event` refers into the shared list, which the module may drop during Invoke. This copy
        // holds the list until the call is over.
        const Timeline keepAlive = _timeline;
        // Comes before Invoke, so an event that brings about another update cannot fire twice.
        _eventsQueue.erase(_eventsQueue.begin() + static_cast<ptrdiff_t>(i - 1));
        event.Invoke();
    }
}

}  // namespace framework

namespace engine {

using framework::TimelineModule;

void StoredValue<TimelineModule::Timeline>::ReadTyped(Timeline& timeline, const DataNode& node, ReadContext& context) {
    std::vector<TimelineModule::EventDefinition> events = timeline.Events();
    ReadInto(events, node, context);
    timeline = Timeline(std::move(events));
}

void StoredValue<TimelineModule::Timeline>::CopyTyped(Timeline& to, const Timeline& from, const CopyMap& copies) {
    std::vector<TimelineModule::EventDefinition> events;
    ValueTypeOf<decltype(events)>().Copy(&events, &from.Events(), copies);
    to = Timeline(std::move(events));
}

}  // namespace engine
