#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "game/game.h"
#include "game/progression/rating/rate_us_star.h"

namespace game {

/// Lets the player light some of the stars below it, and then confirm or close.
class RateUsPanel : public Component {
public:
    /// The panel, the number of lit stars, and whether the player closed it without confirming.
    using RatingEndedDelegate = Callback<RateUsPanel&, int, bool>;

    static void Describe(TypeBuilder<RateUsPanel>& type);

    int ActiveStartsCount() const { return _activeStartsCount; }
    void BeginRating() { ResetState(); }
    /// Lights the first star alone.
    void ResetState() { Light(1); }

    void OnCreate() override;

    CallbackList<RateUsPanel&, int, bool> RatingEnded;

private:
    void Light(int count);
    void End(bool cancelled) { RatingEnded.Raise(*this, _activeStartsCount, cancelled); }

    Ref<Button> _confirmButton;
    Ref<Button> _closeButton;
    std::vector<Ref<RateUsStar>> _stars;
    int _activeStartsCount = 0;
};

}  // namespace game
