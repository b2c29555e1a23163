/*
 * Commands that change the game's surroundings in mid-run: the screen insets and the advert
 * banner. Both check their words while the script is being loaded. Their steps end with a short
 * wait, about six frames at the default 60 a second, so that the game has run with the change
 * before the next command acts.
 */
#include "engine/platform/screen.h"

#include "game/integrations/adverts/mediation_integration.h"
#include "tests/playtest/command.h"
#include "tests/playtest/playthrough.h"

namespace playtest {
namespace {

constexpr int kMostInset = 1000;

/// `insets TOP BOTTOM`: pixels that a notch and a system bar take from the screen.
Step ReadInsets(Arguments& arguments) {
    const float top = static_cast<float>(arguments.Integer(0, kMostInset));
    const float bottom = static_cast<float>(arguments.Integer(0, kMostInset));
    return [top, bottom](Playthrough& play) {
        // Starts from the current metrics so that everything but the insets stays as it was.
        ScreenMetrics metrics = Screen::Metrics();
        metrics.insets = {.bottom = bottom, .top = top};
        Screen::SetMetrics(metrics);
        play.Wait(0.1f);
    };
}

/// `banner on` or `banner off`.
Step ReadBanner(Arguments& arguments) {
    const std::string state = arguments.Word();
    if (state != "on" && state != "off") throw Failure("banner takes on or off");
    return [show = state == "on"](Playthrough& play) {
        if (const Ref<game::MediationIntegration> adverts = game::MediationIntegration::Instance())
            adverts->SetShouldDisplayBanner(show);
        play.Wait(0.1f);
    };
}

const Command kInsets{"insets", &ReadInsets};
const Command kBanner{"banner", &ReadBanner};

}  // namespace
}  // namespace playtest
