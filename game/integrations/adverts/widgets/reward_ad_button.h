#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "game/game.h"

namespace game {

/// Makes the `Button` of its object offer something for watching an advert. The button is locked while none is ready.
class RewardAdButton : public Component {
public:
    static constexpr const char* DEFAULT_PLACEMENT_NAME = "NULL_PLACEMENT";

    static void Describe(TypeBuilder<RewardAdButton>& type);

    /// The action that runs is the one set when the reward is handed over, not the one set at the click.
    void SetRewardAdCallback(std::string placement, Callback<> onSuccess);
    void UpdatePlacement(std::string placement);
    /// Shows whether an advert is ready.
    void UpdateState();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void FailWithoutCallback();

    void OnClick();
    void OnRewarded() const;
    void OnAvailabilityChanged(bool available);

    std::string _placement = DEFAULT_PLACEMENT_NAME;
    /// Active while no advert is ready.
    Ref<SceneObject> _loadingCircle;
    /// Active while one is. The gloss is optional.
    Ref<SceneObject> _videoIcon;
    Ref<SceneObject> _gloss;

    Callback<> _onAdSuccess = &FailWithoutCallback;
};

}  // namespace game
