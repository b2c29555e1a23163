#include <algorithm>
#include <map>

#include "engine/render/camera.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/picking.h"
#include "game/fighters/melee/enemy.h"
#include "game/level_play/sections/section_transition.h"
#include "game/progression/tutorial/world_target_tutorial.h"
#include "tests/content/shipped_levels.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

/// How long a hint is watched from the start of its section's fight, by when the bot has mostly roped its piece.
constexpr float kWatchSeconds = 3;

/// The name of the section's child that holds `object`, such as "first/lever".
std::string PieceName(const LevelSection& section, const SceneObject& object) {
    const SceneObject* piece = &object;
    while (piece->Parent() && piece->Parent() != &section.Node()) piece = piece->Parent();
    return fmt::format("{}/{}", section.Name(), piece->Name());
}

/// How many pixels of the rectangle lie beyond the nearest edge of the view, at most; 0 when it is wholly in view.
float PixelsOutside(const SceneObject& object, const Rect& view) {
    const Rect local = UiRect::Of(object);
    float outside = 0;
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = UiPicking::LocalToScreen(object, local.Min() + local.Size() * share);
        const Vec2 beyond = glm::max(view.Min() - point, point - view.Max());
        outside = std::max({outside, beyond.x, beyond.y});
    }
    return outside;
}

class LevelHints : public LevelTest {
public:
    /// Follows the active section's fight for `kWatchSeconds` and notes, for each hint that shows, how far its ring
    /// or hand went off the view at worst. The ring encloses the piece's button, so that is seen too.
    void WatchFight(const LevelSection& section, std::map<std::string, float>& worst) {
        const Camera& camera = *Scenes::FindComponent<Camera>();
        for (float seconds = 0; seconds < kWatchSeconds; seconds += 1.f / 30) {
            RunFrames(1, 1.f / 30);
            for (const WorldTargetTutorial* hint : section.Node().GetComponentsInChildren<WorldTargetTutorial>()) {
                for (const UiRect* rect : hint->Node().GetComponentsInChildren<UiRect>()) {
                    float& outside = worst[PieceName(section, rect->Node())];
                    outside = std::max(outside, PixelsOutside(rect->Node(), camera.PixelRect()));
                }
            }
        }
    }

    static void ClearSection(const LevelSection& section) {
        for (const Ref<Enemy>& enemy : section.Enemies()) {
            if (enemy) enemy->Node().RequireComponent<DamagableCharacter>().TakeDamage(Damage::Infinity());
        }
    }
};

// A hint that points at a lever or drone only helps if the player sees it, and the camera turns towards the robots, so
// a piece off to a side of them can fall out of a phone's narrow view. The shipped view is the narrowest screen's.
TEST_F(LevelHints, EveryHintIsWhollyInViewWhileItsSectionFights) {
    for (const std::string& level : ShippedLevels()) {
        BootLevel(ShippedLevelSections(level));
        BeginLevel();
        RunFrames(1);
        std::map<std::string, float> worst;
        for (Ref<LevelSection> section = LevelSection::ActiveSection(); section;) {
            ASSERT_TRUE(RunUntil([&] { return section->Active(); })) << level << ": " << section->Name();
            WatchFight(*section, worst);
            if (!section->Transition().Valid()) break;
            ClearSection(*section);
            section = section->Transition().ConnectedSection();
        }
        for (const auto& [piece, outside] : worst) {
            if (outside > 0)
                ADD_FAILURE() << level << ": the hint of " << piece << " goes " << outside << " pixels off the view";
        }
    }
}

}  // namespace
}  // namespace game
