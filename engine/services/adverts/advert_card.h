#pragma once

#include "engine/base/callback_list.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace engine {

/// A full-screen advert of the local service. It runs in unscaled time, and closing it destroys its object.
class AdvertCard : public Component {
public:
    static void Describe(TypeBuilder<AdvertCard>& type);

    CallbackList<> Clicked;
    CallbackList<> RewardEarned;
    /// Once, when `Close` is first called, so that the game is back in the frame that no longer draws the card.
    CallbackList<> Closed;

    /// An interstitial can be closed only after `seconds`. A rewarded card can be closed at once, and pays then.
    void Begin(bool rewarded, float seconds);
    void Click() { Clicked.Raise(); }
    void Close();

    void OnFrame() override;

private:
    void ShowProgress();

    Ref<SceneObject> _closeButton;
    /// Fills as the time passes.
    Ref<Image> _progress;
    /// Active on a rewarded card, before and after it has paid.
    Ref<SceneObject> _rewardPending;
    Ref<SceneObject> _rewardEarned;
    /// The whole seconds that are left.
    Ref<Label> _countdown;

    bool _rewarded = false;
    bool _closed = false;
    float _seconds = 0;
    float _secondsLeft = 0;
};

}  // namespace engine
