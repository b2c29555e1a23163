#include "game/progression/widgets/fade_screen.h"

#include "framework/scene_flow/world_graph_manager.h"
#include "framework/tweening/tweening_extentions.h"

namespace game {
namespace {

const RegisterTypes<FadeScreen> kTypes;

}  // namespace

void FadeScreen::Describe(TypeBuilder<FadeScreen>& type) {
    type.Method("Show", &FadeScreen::Show).Method("Hide", &FadeScreen::Hide);
    type.Field("_fadeIn", &FadeScreen::_fadeIn);
    type.Field("_fadeOut", &FadeScreen::_fadeOut);
}

void FadeScreen::Show() {
    TweeningExtentions::ConstructTweenAndComplete(*_fadeIn, _handle, /*completePrevious=*/true);
}

void FadeScreen::Hide() {
    TweeningExtentions::ConstructTweenAndComplete(*_fadeOut, _handle, /*completePrevious=*/true);
}

void FadeScreen::OnEnable() {
    // From the unloading of the last level on, or the frames until the next one begins to load show an empty world.
    WorldGraphManager::Level->BeforeUnload.Subscribe(this, [this](auto&&...) { Show(); });
    WorldGraphManager::Level->BeforeLoad.Subscribe(this, [this](auto&&...) { Show(); });
    WorldGraphManager::Level->AfterLoad.Subscribe(this, [this](auto&&...) { Hide(); });
    Show();
}

void FadeScreen::OnDisable() {
    WorldGraphManager::Level->BeforeUnload.UnsubscribeAll(this);
    WorldGraphManager::Level->BeforeLoad.UnsubscribeAll(this);
    WorldGraphManager::Level->AfterLoad.UnsubscribeAll(this);
}

}  // namespace game
