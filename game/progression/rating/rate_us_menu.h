#pragma once

#include <string>

#include "framework/data_model/references/event.h"
#include "framework/data_model/references/property.h"
#include "game/game.h"
#include "game/progression/rating/rate_us_panel.h"

namespace game {

/// Asks for a rating on one level, or when a model event says so; enabled at any other time, it switches its own
/// object off. That object must start active, so that it hears the event. A good rating opens the store's page.
class RateUsMenu : public Component {
public:
    struct PlatformDependantData {
        static void Describe(TypeBuilder<PlatformDependantData>& type);

        Property<int> ShowMenuOnLevel;
        std::string StoreLink;
    };

    static void Describe(TypeBuilder<RateUsMenu>& type);

    const PlatformDependantData& PlatformData() const { return _androidData; }
    bool ShouldShowMenu() const;
    /// Whatever the level, and even if the game has been rated.
    void ForceOpenMenu();

    void OnCreate() override;
    void OnEnable() override;

private:
    /// A rating of more stars than this leads to the store.
    static constexpr int kLukewarmStars = 3;

    void OnRatingEnded(RateUsPanel& panel, int stars, bool cancelled);

    Property<int> _levelNumber;
    Property<bool> _gameIsRated;
    Event<> _openRateUsEvent;
    PlatformDependantData _androidData;
    PlatformDependantData _iosData;
    Ref<RateUsPanel> _rateUsPanel;

    bool _wasShown = false;
    bool _isForceOpen = false;
};

}  // namespace game
