#pragma once

#include <vector>

#include "engine/types/call_list.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Fires events as the progress reaches them, once for the whole tween. Those due in one update fire last listed first.
/// In content: `{type: TimelineModule, _timeline: [{time: 0.5, response: [./door:Door.Open]}]}`.
class TimelineModule final : public TweenModule<TimelineModule> {
public:
    class EventDefinition {
    public:
        static void Describe(TypeBuilder<EventDefinition>& type);

        EventDefinition() = default;
        EventDefinition(float at, Callback<> callback) : time(at), _callback(std::move(callback)) {}

        void Invoke() const;

        /// An eased progress, 0..1.
        float time = 0;
        CallList<> response;

    private:
        /// Apart from `response`, whose subscribers a copy would lose.
        Callback<> _callback;
    };

    /// A list of events that never changes. Copies share it.
    class Timeline {
    public:
        Timeline() = default;
        explicit Timeline(std::vector<EventDefinition> events);

        const std::vector<EventDefinition>& Events() const;

    private:
        std::shared_ptr<const std::vector<EventDefinition>> _events;
    };

    static void Describe(TypeBuilder<TimelineModule>& type);

    static PooledModule<TimelineModule> Get(std::vector<EventDefinition> events) {
        return Get(Timeline(std::move(events)));
    }
    static PooledModule<TimelineModule> Get(Timeline timeline);

    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(TimelineModule& to) const override;

private:
    void Activate() override;

    Timeline _timeline;
    /// The indexes of the events that have not fired.
    std::vector<size_t> _eventsQueue;
};

}  // namespace framework

/// Stored as its list of events. The copy in an instantiated template gets its own, which call the copied objects.
template <>
struct engine::StoredValue<framework::TimelineModule::Timeline>
    : TypedValue<framework::TimelineModule::Timeline, StoredValue<framework::TimelineModule::Timeline>> {
    using Timeline = framework::TimelineModule::Timeline;

    static void ReadTyped(Timeline& timeline, const DataNode& node, ReadContext& context);
    static void CopyTyped(Timeline& to, const Timeline& from, const CopyMap& copies);
};
