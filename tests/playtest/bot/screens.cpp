/*
 * Finds buttons by name among those in the loaded scenes and taps one that can be used and
 * reached, reporting whether it did.
 */
#include "tests/playtest/bot/screens.h"

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/picking.h"

namespace playtest {

bool TapFirstOf(Playthrough& play, std::span<const std::string_view> names) {
    const std::vector<Button*> buttons = Scenes::FindComponents<Button>();
    // Names form the outer loop, so the order of `names` decides, not the order in which buttons
    // are found. A button with no free point gives way to the next match.
    for (const std::string_view name : names) {
        for (const Button* button : buttons) {
            if (button->Name() != name || !button->CanInteract()) continue;
            if (const std::optional<Vec2> point = UiPicking::FindTapPoint(button->Node())) {
                play.Finger().Tap(*point);
                return true;
            }
        }
    }
    return false;
}

bool CloseAdvert(Playthrough& play) {
    constexpr std::string_view kButtons[] = {"advert_close"};
    return TapFirstOf(play, kButtons);
}

}  // namespace playtest
