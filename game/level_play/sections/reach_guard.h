#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/game.h"

namespace game {

class Enemy;
class LevelSection;

/// Keeps its section winnable wherever the ropes throw its enemies. One that leaves the section's box dies at once.
/// Those that were thrown out of sight die once the player has had nobody at all to shoot at for a while.
class ReachGuard : public Component {
public:
    static void Describe(TypeBuilder<ReachGuard>& type);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    bool IsAnyEnemyInSight() const;
    bool IsInSight(const Vec3& point) const;
    void KillThrownEnemies() const;

    /// Scaled seconds.
    float _patience = 5;
    /// What an enemy can be hidden behind.
    LayerMask _cover;

    Ref<LevelSection> _section;
    float _secondsWithoutTarget = 0;
};

}  // namespace game
