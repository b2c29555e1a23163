#pragma once

#include <memory>

#include "engine/base/math/curve.h"
#include "engine/scene/component.h"
#include "game/game.h"
#include "game/level_play/sections/transition_path.h"
#include "game/level_play/sections/transitions/two_point_transition.h"

namespace game {

class LevelSection;
class Player;

/// Takes the player from its section to the next. The section whose transition is not valid is the level's last.
class SectionTransition : public Component {
public:
    static void Describe(TypeBuilder<SectionTransition>& type);

    bool Valid() const { return _transition && _transition->Valid(); }
    Ref<LevelSection> ConnectedSection() const { return _connectedSection; }
    const Curve& SpeedOverPath() const { return _speedOverPath; }
    engine::Bounds Bounds() const;

    /// The way from where `target` stands now. The transition must be valid.
    TransitionPath BuildPath(const SceneObject& target) const;

    /// Leads the player's target pose along the way, in scaled time, or with `immediate` snaps it to the end.
    Routine Transition(Ref<Player> player, bool immediate);

    /// A shape that names no end point ends on the connected section's stand point.
    void OnCreate() override;

private:
    void SetTarget(Player& player, TransitionPath& path, float t) const;
    void SetFinalTarget(Player& player, TransitionPath& path) const;
    Quat EndRotation(const TransitionPath& path) const;

    std::unique_ptr<TransitionImplBase> _transition = std::make_unique<TwoPointTransition>();
    /// By path time: how far the player has turned from the path's direction to the end point's.
    Curve _rotationOverPath{{0, 0}, {0.9f, 0}, {1, 1}};
    /// By path time: a factor on the shape's speed.
    Curve _speedOverPath = Curve::EaseInOut(0, 1, 1, 1);
    Ref<LevelSection> _connectedSection;
};

}  // namespace game
