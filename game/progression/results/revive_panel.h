#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "framework/data_model/menus/menu.h"
#include "game/integrations/adverts/widgets/reward_ad_button.h"

namespace game {

/// The revive offer: an advert brings the player back and kills the enemies of the section, while a countdown shrinks
/// a fill. When it runs out, or the player declines, the revive is rejected, once for each showing.
class RevivePanel : public Component {
public:
    static constexpr const char* kPlacement = "revive";

    static void Describe(TypeBuilder<RevivePanel>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Revive();
    void Reject();

    float _reviveTimer = 10;
    Ref<Image> _reviveImage;
    Ref<RewardAdButton> _reviveButton;
    Ref<Button> _noThanksButton;
    /// Optional.
    Ref<Menu> _failGroup;
    Ref<Menu> _rootMenu;

    float _timeElapsed = 0;
    bool _decided = false;
};

}  // namespace game
