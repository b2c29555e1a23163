/*
 * Checks where a path places its events in time, from 0 to 1, and that UpdateEvents raises each of
 * them once and then forgets it.
 */
#include "game/level_play/sections/transition_path.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum TransitionEventType;

TEST(TransitionPathEvents, AreRaisedOnceEachFromTheLastAdded) {
    const VertexPath line{BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}})};
    // The point (3, 0, 2) lies off the line; its nearest point is z = 2 of 10, hence a time of
    // 0.2.
    TransitionPath path(line,
                        {{{{3, 0, 2}, JumpStarted}, line}, {0.2f, Undefined}, {0.8f, JumpEnding}, {0.8f, JumpEnded}});
    Trackable listener;
    std::vector<TransitionEventType> raised;
    path.EventInvoked.Subscribe(&listener, [&](const TimeEventDefinition& event) { raised.push_back(event.Type); });

    EXPECT_NEAR(path.TryGetEvent(JumpStarted).value().TimeAtPath, 0.2f, 0.01f);
    EXPECT_FALSE(path.TryGetEvent(Undefined));
    for (const float t : {0.1f, 0.5f, 0.8f, 1.0f}) path.UpdateEvents(t);

    // Nothing is due at 0.1; 0.5 raises the two near 0.2, and 0.8 the two at exactly 0.8, the
    // later added first each time.
    EXPECT_EQ(raised, (std::vector{Undefined, JumpStarted, JumpEnded, JumpEnding}));
    EXPECT_FALSE(path.TryGetEvent(JumpEnding));
}

}  // namespace
}  // namespace game
