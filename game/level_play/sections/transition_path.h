#pragma once

#include <optional>
#include <vector>

#include "engine/base/callback_list.h"
#include "engine/base/math/path/vertex_path.h"
#include "game/game.h"

namespace game {

enum class TransitionEventType { Undefined, JumpStarted, JumpEnding, JumpEnded };

/// An event that is to happen where a path comes nearest to a point.
struct PositionEventDefinition {
    Vec3 WorldPosition;
    TransitionEventType Type = TransitionEventType::Undefined;
};

/// An event at a time along a path.
struct TimeEventDefinition {
    TimeEventDefinition() = default;
    TimeEventDefinition(float timeAtPath, TransitionEventType type) : TimeAtPath(timeAtPath), Type(type) {}
    TimeEventDefinition(const PositionEventDefinition& definition, const VertexPath& path)
        : TimeAtPath(path.ClosestTime(definition.WorldPosition)), Type(definition.Type) {}

    /// 0..1.
    float TimeAtPath = 0;
    TransitionEventType Type = TransitionEventType::Undefined;
};

/// The player's way from one section to the next, with the events that are still to come on it.
class TransitionPath {
public:
    using EventCallback = Callback<const TimeEventDefinition&>;

    explicit TransitionPath(VertexPath path, std::vector<TimeEventDefinition> events = {})
        : Path(std::move(path)), PathEvents(std::move(events)) {}

    /// The first event of that type; never an `Undefined` one.
    std::optional<TimeEventDefinition> TryGetEvent(TransitionEventType type) const;

    /// Raises and removes the events that are due by time `t`, from the list's last to its first.
    void UpdateEvents(float t);

    VertexPath Path;
    std::vector<TimeEventDefinition> PathEvents;
    CallbackList<const TimeEventDefinition&> EventInvoked;
};

}  // namespace game
