/*
 * Turns pixels and colliders into spots that a tap would really hit. Every candidate goes through
 * At, which first asks the interface whether the pixel belongs to the aiming panel, then asks the
 * weapon what a shot there would strike. Searches for a collider also compare that hit with the
 * one wanted, so anything standing in front rules the pixel out.
 */
#include "tests/playtest/bot/sight.h"

#include "engine/physics/colliders/collider.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer/picking.h"
#include "game/level_play/input/aim_input_panel.h"

namespace playtest {

namespace {

/// In halves of a collider's size, across the view and up it.
constexpr Vec2 kAimOffsets[] = {{0, 0}, {0, 0.6f}, {-0.6f, 0}, {0.6f, 0}, {0, -0.6f}};
constexpr Vec2i kSurveyGrid{11, 17};
/// Pixels from the screen's edge within which a finger cannot be put.
constexpr float kEdge = 4;

bool IsOnAimSurface(Vec2 pixel) {
    // Clamping leaves a pixel unchanged only if it is inside the margin: from 4 to 996 on a screen
    // 1000 wide.
    if (glm::clamp(pixel, Vec2(kEdge), Screen::Size() - kEdge) != pixel) return false;
    const SceneObject* top = UiPicking::ObjectAt(pixel);
    return top && top->GetComponent<game::AimInputPanel>();
}

}  // namespace

std::optional<Spot> Sight::At(Vec2 pixel) const {
    if (!IsOnAimSurface(pixel)) return std::nullopt;
    const std::optional<CastHit> hit = _weapon->CastAt(pixel);
    if (!hit) return std::nullopt;
    return Spot{pixel, *hit};
}

std::optional<Spot> Sight::On(const Collider& collider) const {
    if (!collider.IsActiveAndEnabled() || collider.IsTrigger()) return std::nullopt;
    const Camera& camera = *Camera::Main();
    const Bounds bounds = collider.WorldBounds();
    for (const Vec2& offset : kAimOffsets) {
        // The offset is turned to face as the camera does, then scaled by the half sizes of the
        // box. With 0.6 as the largest offset, the point stays within the box.
        const Vec3 point = bounds.center + camera.Node().DirectionToWorld({offset, 0}) * bounds.Extents();
        const Vec3 seen = camera.WorldToScreenPoint(point);
        // A point behind the camera has no pixel worth trying.
        std::optional<Spot> spot = seen.z > 0 ? At(seen) : std::nullopt;
        if (spot && spot->hit.collider.Get() == &collider) return spot;
    }
    return std::nullopt;
}

std::optional<Spot> Sight::On(const SceneObject& object) const {
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (std::optional<Spot> spot = On(*collider)) return spot;
    }
    return std::nullopt;
}

std::vector<Spot> Sight::Survey() const {
    std::vector<Spot> spots;
    for (int row = 0; row < kSurveyGrid.y; ++row) {
        for (int column = 0; column < kSurveyGrid.x; ++column) {
            // The half aims at the middle of each cell: column 0 of 11 lies at 0.5 / 11, about
            // 0.045 of the width.
            const Vec2 share = (Vec2(column, row) + 0.5f) / Vec2(kSurveyGrid);
            if (std::optional<Spot> spot = At(share * Screen::Size())) spots.push_back(*spot);
        }
    }
    return spots;
}

}  // namespace playtest
